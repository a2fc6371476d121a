/*
 * Builds and prints the register's pages. classTableLines and historyLines make fixed-width text
 * lines whose first line names the columns. print returns early while the printer is busy or when
 * Courier is missing; otherwise printPages picks a font size, splits the lines with linesPerPage
 * and writes each page's heading, the picture on the first page, the column names, the rows and,
 * on the last page, the foot. Positions are in twips.
 */
#include "register/RegisterPrint.h"

#include "interfaces/MessageBox.h"
#include "interfaces/Printer.h"
#include "register/PracticeFields.h"
#include "results/Grades.h"

#include <algorithm>

namespace {

constexpr double kLeft = 300;
constexpr double kHeadingTop = 300;
constexpr double kHeadingPoints = 14;
constexpr double kBodyPoints = 10;
constexpr double kBodyTop = 1100;
// The last line starts above this: an A4 sheet less a printer's margins, less one line.
constexpr double kBottom = 15600;
// Courier's lines, in twips a point of size: a little more than the font's height.
constexpr double kLineStepPerPoint = 24;
constexpr double kPictureGap = 200;

QString cell(const QString &text, int width)
{
    // Every cell comes out exactly `width` characters long: cut when too long, padded with spaces
    // when short; cell("Alunno", 22) is "Alunno" followed by 16 spaces.
    return text.left(width).leftJustified(width);
}

// The grade words as short as a table cell allows; the page's foot explains them.
QString shortGrade(const QString &word)
{
    const std::optional<Grade> grade = gradeNamed(word);
    // A word that names no grade is printed as it is.
    return grade ? QString(grade->shortWord) : word;
}

// Prints the pages; false as soon as the printer fails.
bool printPages(Printer &printer, const QString &heading, const QStringList &lines,
                const QString &foot, const PagePicture *picture)
{
    const QString courier = findCourier(printer);
    if (!printer.setFontName(courier))
        return false;
    int longest = 0;
    for (const QString &line : lines)
        longest = std::max<int>(longest, line.size());
    // Courier is fixed-width, so a run of 'M' as long as the longest line stands for the widest
    // line; the line step follows the chosen size, 240 twips at 10 points.
    const double points = fitFontSize(printer, QString(longest, u'M'), kLeft, kBodyPoints, 5);
    const double step = points * kLineStepPerPoint;
    const double pictureRoom = picture ? picture->heightTw + kPictureGap : 0;
    const QList<int> pages = linesPerPage(int(lines.size()), step, pictureRoom);
    int next = 1;
    for (int page = 0; page < pages.size(); ++page) {
        if (page > 0 && !printer.newPage())
            return false;
        // The page count is added only when there is more than one page, as in "... - pagina 2 di
        // 3".
        const QString title = pages.size() > 1
            ? heading + QStringLiteral(" - pagina %1 di %2").arg(page + 1).arg(pages.size())
            : heading;
        if (!printer.setFontBold(true) || !printer.setCurrentX(kLeft)
            || !printer.setCurrentY(kHeadingTop))
            return false;
        fitFontSize(printer, title, kLeft, kHeadingPoints, 5);
        if (!printer.printLine(title))
            return false;
        double y = kBodyTop;
        // The picture appears only on the first page and pushes that page's rows down by its
        // height plus the gap, the same room linesPerPage kept.
        if (page == 0 && picture) {
            if (!printer.drawPicture(*picture, kLeft, y))
                return false;
            y += pictureRoom;
        }
        if (!printer.setFontSize(points))
            return false;
        // Every line is placed at the left margin and the current y, which moves down one step
        // after each line.
        const auto put = [&](const QString &text) {
            const bool ok
                = printer.setCurrentX(kLeft) && printer.setCurrentY(y) && printer.printLine(text);
            y += step;
            return ok;
        };
        // The columns' names head every page.
        if (!put(lines.value(0)) || !printer.setFontBold(false))
            return false;
        for (int i = 0; i < pages[page]; ++i, ++next)
            if (!put(lines[next]))
                return false;
        // The foot follows one blank line on the last page, inside the room linesPerPage keeps for
        // it.
        if (page == pages.size() - 1 && !foot.isEmpty()) {
            y += step;
            if (!put(foot))
                return false;
        }
    }
    return printer.endDoc();
}

void print(Printer &printer, MessageBox &messages, const QString &document, const QString &heading,
           const QStringList &lines, const QString &foot, const PagePicture *picture)
{
    // While a document is still on its way, a new request does nothing and shows no message.
    if (printer.busy())
        return;
    if (findCourier(printer).isEmpty()) {
        messages.show(QString::fromUtf8(kNoCourier));
        return;
    }
    printer.setDocumentName(document);
    // The class's names and results: kept, where a page is kept as a file, for the teacher.
    printer.setDocumentReaders(DocumentReaders::Owner);
    // Any printer failure drops the pages and tells the teacher through abandonPage.
    if (!printPages(printer, heading, lines, foot, picture))
        abandonPage(printer, messages);
}

} // namespace

QStringList classTableLines(const ClassTable &table)
{
    // Name column 22 wide, then six objective columns 15 wide each, one space between columns;
    // trimming drops the padding at the end.
    QString names = cell(QStringLiteral("Alunno"), 22);
    for (int objective = 1; objective <= 6; ++objective)
        names += QStringLiteral(" ") + cell(QStringLiteral("Obiettivo %1").arg(objective), 15);
    QStringList lines{names.trimmed()};
    for (const ClassRow &row : table.rows) {
        QString line
            = cell(row.pupil.inClass ? row.pupil.name : row.pupil.name + QStringLiteral(" *"), 22);
        for (const ObjectiveSummary &o : row.objectives)
            line += QStringLiteral(" ")
                + cell(o.practices == 0 ? QString()
                                        : QStringLiteral("%1 %2")
                                              .arg(o.practices)
                                              .arg(shortGrade(o.latestGrade)),
                       15);
        lines << line.trimmed();
    }
    return lines;
}

QStringList historyLines(const PupilHistory &history)
{
    QStringList lines{QStringLiteral("Data       Ora   Ob Lv Operazioni     Es. Esat Aiu Int "
                                     "Tempo  Giudizio         Compl.")};
    for (const PracticeRecord &r : history.practices) {
        const PracticeFields f = practiceFields(r);
        // The numeric columns are right-justified under their names; the text columns are padded
        // to width.
        lines << (cell(f.date, 10) + u' ' + cell(f.started, 5) + u' '
                  + f.objective.rightJustified(2) + u' ' + f.level.rightJustified(2) + u' '
                  + cell(f.operations, 14) + u' ' + f.exercises.rightJustified(3) + u' '
                  + f.right.rightJustified(4) + u' ' + f.helps.rightJustified(3) + u' '
                  + f.interventions.rightJustified(3) + u' '
                  + cell(f.seconds + QStringLiteral(" s"), 6) + u' ' + cell(f.grade, 16) + u' '
                  + f.completed)
                     .trimmed();
    }
    return lines;
}

QList<int> linesPerPage(int lines, double lineStepTw, double firstPageRoomTw)
{
    // Every page repeats the columns' names, the first line of `lines`, and keeps room for
    // the two lines of a foot.
    const int rows = std::max(0, lines - 1);
    const auto room = [&](double used) {
        // At least one row per page, so the loop always ends. Example at 240 twips per line with
        // no picture: (15600 - 1100) / 240 = 60, less 3 gives 57 rows, so 120 lines (119 rows)
        // give pages of 57, 57 and 5.
        return std::max(1, int((kBottom - kBodyTop - used) / lineStepTw) - 3);
    };
    QList<int> pages{std::min(rows, room(firstPageRoomTw))};
    int left = rows - pages.constFirst();
    while (left > 0) {
        pages << std::min(left, room(0));
        left -= pages.constLast();
    }
    return pages;
}

void printClassTable(Printer &printer, MessageBox &messages, const ClassTable &table,
                     const QString &date)
{
    print(printer, messages, QStringLiteral("registro-classe"),
          QStringLiteral("Registro della classe    Data di stampa ") + date, classTableLines(table),
          QStringLiteral("Numero di esercitazioni e giudizio dell'ultima. N.C. = Non "
                         "classificato, SUFF.(!) = SUFFICIENTE (!), * = non più in classe."),
          nullptr);
}

void printHistory(Printer &printer, MessageBox &messages, const PupilHistory &history,
                  const QString &date, const std::function<PagePicture()> &chart)
{
    // The chart is asked for once; a null picture means no picture, and a local picture outlives
    // the print call that points at it.
    const PagePicture picture = chart ? chart() : PagePicture{};
    print(printer, messages, QStringLiteral("registro-alunno"),
          history.pupil.name + QStringLiteral("    Data di stampa ") + date, historyLines(history),
          QString(), picture.isNull() ? nullptr : &picture);
}
