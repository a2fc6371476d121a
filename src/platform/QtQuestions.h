#pragma once

#include "interfaces/Questions.h"

class QtQuestions final : public Questions
{
public:
    bool yesNo(const QString &question) override;
    std::optional<QString> password(const QString &prompt) override;
};
