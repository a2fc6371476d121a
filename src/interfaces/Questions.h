#pragma once

#include <QString>

#include <optional>

// The questions the class register asks the teacher, each modal: a yes or no, a password
// typed in a box that hides it, and the file an export is saved to.
class Questions
{
public:
    virtual ~Questions() = default;
    // True for "Sì", false for "No" (and for a question closed without an answer).
    virtual bool yesNo(const QString &question) = 0;
    // The password typed; nothing when the box is closed or cancelled.
    virtual std::optional<QString> password(const QString &prompt) = 0;
    // The file to save to, proposed as `proposed` (a path); nothing when the chooser is
    // cancelled.
    virtual std::optional<QString> saveFile(const QString &title, const QString &proposed) = 0;

    // Questions nobody answers: "No", and no password. For programs that never ask them.
    static Questions &unanswered();
};
