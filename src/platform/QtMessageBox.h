/*
 * Implements the MessageBox interface's show() with a Qt message dialog.
 */
#pragma once

#include "interfaces/MessageBox.h"

class QtMessageBox final : public MessageBox
{
public:
    void show(const QString &text) override;
};
