/*
 * Implements the Questions interface with modal Qt dialogs for yes/no, password and save-file
 * prompts.
 */
#pragma once

#include "interfaces/Questions.h"

class QtQuestions final : public Questions
{
public:
    bool yesNo(const QString &question) override;
    std::optional<QString> password(const QString &prompt) override;
    std::optional<QString> saveFile(const QString &title, const QString &proposed) override;
};
