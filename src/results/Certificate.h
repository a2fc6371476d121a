#pragma once

#include <QString>

#include <functional>
#include <vector>

class MessageBox;
class Printer;
struct PagePicture;
struct Stato;

// One line of the certificate: its text (empty for an empty line) and its font.
struct CardLine
{
    QString text;
    QString family;
    double points;
    bool bold;
    int colour; // 0xRRGGBB
};

// The lines of the certificate for the current practice, top to bottom.
std::vector<CardLine> cardLines(const Stato &s, const QString &date);

// Prints the certificate's picture, made by `picture` only when the page is taken. Does nothing
// while the last page is still on its way; says so when the printer fails.
void printCertificate(Printer &printer, MessageBox &messages,
                      const std::function<PagePicture()> &picture);
