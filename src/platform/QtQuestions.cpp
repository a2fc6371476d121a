/*
 * Asks the user questions through modal Qt dialogs parented to the active window: a yes/no choice,
 * a masked password entry and a path for saving a CSV file. The two text questions return nullopt
 * when the dialog is cancelled.
 */
#include "platform/QtQuestions.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

bool QtQuestions::yesNo(const QString &question)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), question,
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Italian words whatever the system's language; "No" is the safe default.
    QPushButton *yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    // Both Enter and Escape give No, so only an explicit choice of Sì answers yes.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> QtQuestions::password(const QString &prompt)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationName());
    box.setLabelText(prompt);
    box.setTextEchoMode(QLineEdit::Password);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Annulla"));
    // A cancelled dialog gives nullopt, while an accepted empty entry returns an empty string.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

std::optional<QString> QtQuestions::saveFile(const QString &title, const QString &proposed)
{
    QFileDialog box(QApplication::activeWindow(), title);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    box.setNameFilter(QStringLiteral("File CSV (*.csv)"));
    // A name typed without a suffix gets .csv appended.
    box.setDefaultSuffix(QStringLiteral("csv"));
    // A bare name is proposed in the working folder, the folder the program runs in.
    box.selectFile(QDir::current().absoluteFilePath(proposed));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return box.selectedFiles().constFirst();
}
