#pragma once

#include <QString>

#include <optional>

// The questions the class register asks the teacher, each modal: a yes or no, and a password
// typed in a box that hides it.
class Questions
{
public:
    virtual ~Questions() = default;
    // True for "Sì", false for "No" (and for a question closed without an answer).
    virtual bool yesNo(const QString &question) = 0;
    // The password typed; nothing when the box is closed or cancelled.
    virtual std::optional<QString> password(const QString &prompt) = 0;

    // Questions nobody answers: "No", and no password. For programs that never ask them.
    static Questions &unanswered();
};
