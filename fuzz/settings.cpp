// Fuzzes the settings file as the start screen reads it: the file's head through the platform's
// text files, then the parser of its line. Beyond "no crash", checks that the head is the file's
// start (or its text, for UTF-16) and that whatever the parser reads, written again, reads back the
// same.

#include "interfaces/TextFiles.h"
#include "settings/SettingsLine.h"
#include "system/FolderFiles.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// As much of the file as the start screen reads.
constexpr qint64 kReadLimit = 256;

[[noreturn]] void broken(const char *property)
{
    std::fprintf(stderr, "settings fuzzer: %s\n", property);
    std::abort();
}

bool sameValues(const SettingsValues &a, const SettingsValues &b)
{
    return a.tipoOperazioni == b.tipoOperazioni && a.gruppoObiettivi == b.gruppoObiettivi;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir folder;
    static FolderFiles files(folder.path());
    static const QString name = u"Addizioni.dat"_s;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    // Written plainly: the program's own save goes through a save file, too slow to fuzz with.
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
        broken("the fuzzer could not write its file");
    file.close();

    const auto head = files.readHead(name, kReadLimit);
    if (!head)
        broken("an existing file was not read");
    // The head is the file's start, past a UTF-8 byte-order mark when the platform skips it.
    const bool fromStart = *head == input.left(kReadLimit);
    const bool pastBom = input.startsWith("\xEF\xBB\xBF") && *head == input.mid(3).left(kReadLimit);
    // A file in UTF-16 with its mark reads as its text in UTF-8: only the character cut at the
    // limit may differ from the whole file's.
    bool utf16Text = false;
    const bool littleEndian = input.startsWith("\xFF\xFE");
    if (littleEndian || input.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        const QByteArray text = QString(decoder.decode(input.mid(2))).toUtf8();
        const qsizetype sure = std::min(head->size(), qsizetype(kReadLimit - 1));
        utf16Text = head->size() <= kReadLimit && head->left(sure) == text.left(sure)
            && (text.size() >= kReadLimit || *head == text);
    }
    if (!fromStart && !pastBom && !utf16Text)
        broken("the head read is not the start of the file");

    const SettingsValues values = parseSettingsLine(*head);
    if (values.gruppoObiettivi && !values.tipoOperazioni)
        broken("a second number was read without the first");
    if (values.tipoOperazioni && values.gruppoObiettivi) {
        const QByteArray line = formatSettingsLine(*values.tipoOperazioni, *values.gruppoObiettivi);
        if (!sameValues(parseSettingsLine(line), values))
            broken("the values read, written again, read back differently");
    }

    // Every pair of 16-bit numbers the program may write reads back as written.
    if (size >= 4) {
        int16_t written[2];
        std::memcpy(written, data, sizeof written);
        const SettingsValues back = parseSettingsLine(formatSettingsLine(written[0], written[1]));
        if (back.tipoOperazioni != written[0] || back.gruppoObiettivi != written[1])
            broken("a written line read back differently");
    }
    return 0;
}
