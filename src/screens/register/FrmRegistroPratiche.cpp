// The register screen's practices: the class at a glance, a pupil's history with its chart and
// the log lines of a practice, the export, the print and the deletion of the whole register.

#include "interfaces/Clock.h"
#include "interfaces/MessageBox.h"
#include "interfaces/Printer.h"
#include "interfaces/Questions.h"
#include "interfaces/TextFiles.h"
#include "register/ClassRegister.h"
#include "register/PracticeFields.h"
#include "register/RegisterCsv.h"
#include "register/RegisterPrint.h"
#include "results/Grades.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/register/FrmRegistro.h"
#include "screens/register/FrmRegistroControls.h"
#include "screens/register/ProgressChart.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

// The class table has the name column plus one column per objective, so 7 columns. Cell o of a
// row's objectives goes in column o + 1, under "Obiettivo o+1". A press on a column therefore
// reports that column's index as the objective: column 3 means objective 3, and the name column
// means 0.
constexpr int kObjectives = 6;
// The column of the operation set in a pupil's history.
constexpr int kSetColumn = 4;

// The colour of the grade recorded as `word`; a word that is no grade shows as none.
QColor gradeColour(const QString &word)
{
    // A word gradeNamed does not recognise falls back to the colour of gradeOfMark(0). The colour
    // passes through rgb::opaque before it becomes a QColor, as the other palette colours here do.
    return QColor(rgb::opaque(gradeNamed(word).value_or(gradeOfMark(0)).colour));
}

// Makes a read-only table with no row numbers that selects one whole row at a time. It starts with
// no rows and uses bold 10-point Arial for both header and cells. Word wrap starts off; both
// callers turn it back on afterwards, and the caller sets the row count when filling.
QTableWidget *makeTable(QWidget *parent, const char *name, const QString &accessibleName,
                        const QStringList &columns)
{
    // The table is a child of parent, so Qt deletes it together with fraRisultati.
    auto *table = new QTableWidget(0, int(columns.size()), parent);
    table->setObjectName(QString::fromUtf8(name));
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    font.setBold(true);
    table->setFont(font);
    table->horizontalHeader()->setFont(font);
    // Colours by palette: a style sheet would make the table restyle itself as it opens.
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, QColor(rgb::opaque(rgb::White)));
    palette.setColor(QPalette::Text, QColor(rgb::opaque(rgb::Navy)));
    table->setPalette(palette);
    return table;
}

// Each call makes a new item, centred unless told otherwise. Once given to setItem, the item
// belongs to the table.
QTableWidgetItem *item(const QString &text, Qt::Alignment align = Qt::AlignCenter)
{
    auto *it = new QTableWidgetItem(text);
    it->setTextAlignment(align);
    return it;
}

// The chart as the printer takes it: 15 by 6 centimetres at 200 dots per inch, sharp on paper;
// more dots would only make the page slower to write (its picture is compressed into the PDF).
PagePicture chartPicture(const QList<ProgressPoint> &points, int objective)
{
    // At 200 dots per inch, 15 cm / 2.54 × 200 ≈ 1181.1 becomes 1181 pixels, and 6 cm gives ≈
    // 472.4, so 472.
    const QSize pixels(1181, 472);
    // RGB32 uses 4 bytes per pixel, so each row (1181 × 4 = 4724 bytes) is already a multiple of
    // 4. sizeInBytes is then exactly 4724 × 472 = 2,229,728 bytes, with no row padding.
    const QImage image
        = progressImage(points, objective, pixels).convertToFormat(QImage::Format_RGB32);
    PagePicture picture;
    picture.width = image.width();
    picture.height = image.height();
    // This QByteArray constructor copies the bytes, so the picture keeps its pixels after image
    // goes out of scope.
    picture.pixels
        = QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    // The page size is given in twips, at 1440 per inch: 15 cm is about 8503.9 twips and 6 cm
    // about 3401.6.
    picture.widthTw = 15.0 / 2.54 * 1440;
    picture.heightTw = 6.0 / 2.54 * 1440;
    return picture;
}

} // namespace

// Creates the class table, the history table, the log-line list and the chart as children of
// fraRisultati. It places them by design twips and wires their presses, then leaves the class
// table showing. Only ensurePracticeViews calls it, and only once.
void FrmRegistro::buildPracticeViews()
{
    // "Alunno" followed by "Obiettivo 1" to "Obiettivo 6".
    QStringList objectives{QStringLiteral("Alunno")};
    for (int o = 1; o <= kObjectives; ++o)
        objectives << QStringLiteral("Obiettivo %1").arg(o);
    grdClasse = makeTable(fraRisultati, "grdClasse", QStringLiteral("Esercitazioni della classe"),
                          objectives);
    // Every objective in sight: the names take what they need, the objectives share the rest,
    // a long grade going on to a second line.
    grdClasse->setWordWrap(true);
    // Every column stretches except the name column, whose width fitTableColumns sets. Rows grow
    // with their wrapped text.
    grdClasse->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdClasse->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grdClasse->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdStoria = makeTable(
        fraRisultati, "grdStoria", QStringLiteral("Esercitazioni dell'alunno"),
        {QStringLiteral("Data"), QStringLiteral("Ora"), QStringLiteral("Ob."),
         QStringLiteral("Liv."), QStringLiteral("Operazioni"), QStringLiteral("Esercizi"),
         QStringLiteral("Esatte"), QStringLiteral("Aiuti"), QStringLiteral("Interventi"),
         QStringLiteral("Tempo"), QStringLiteral("Giudizio"), QStringLiteral("Completata")});
    // A long operation set goes on to a second line (see fitTableColumns()).
    grdStoria->setWordWrap(true);
    // Each entry of this list is one log line of the chosen practice, added by showLinesOf.
    lstRighe = new QListWidget(fraRisultati);
    lstRighe->setObjectName(QStringLiteral("lstRighe"));
    lstRighe->setAccessibleName(QStringLiteral("Esercizi dell'esercitazione scelta"));
    // The log lines in the printout's font, so that their columns stand as they were printed.
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    courier.setBold(true);
    lstRighe->setFont(courier);
    picGrafico = new ProgressChart(fraRisultati);
    // The history and the class table share top 450. Lines and chart start at 2490, which is 450 +
    // 1950 plus a 90-twip gap. Both areas end at 4530, above the buttons at 4680. The chart starts
    // at 5400 (the lines' 5250 plus 150) and ends at 5400 + 5910 = 11310, the full width.
    setDesignTwips(grdClasse, QRectF(0, kTableTop, kTableWidth, kClassTableHeight));
    setDesignTwips(grdStoria, QRectF(0, kTableTop, kTableWidth, kHistoryHeight));
    setDesignTwips(lstRighe, QRectF(0, kLinesTop, kLinesWidth, kLinesHeight));
    setDesignTwips(picGrafico, QRectF(kChartLeft, kLinesTop, kChartWidth, kLinesHeight));
    // The pressed column goes on as the objective, so a press on a pupil's name asks for objective
    // 0.
    connect(grdClasse, &QTableWidget::cellClicked, this,
            [this](int row, int column) { showHistoryOf(row, column); });
    // A history row's index is its index in history_->practices, because showHistory fills the
    // rows in that order and no sorting is turned on.
    connect(grdStoria, &QTableWidget::cellClicked, this,
            [this](int row, int) { showLinesOf(row); });
    showingHistory(false);
}

// Every handler that shows or uses the practices' area calls this first. A non-null grdClasse
// marks the views as built. recordLayout and applyLayout follow the build so that they take in the
// widgets just created.
void FrmRegistro::ensurePracticeViews()
{
    if (grdClasse)
        return;
    buildPracticeViews();
    recordLayout();
    applyLayout();
}

// Either the class table alone, or the history with its log lines and chart.
void FrmRegistro::showingHistory(bool history)
{
    grdClasse->setVisible(!history);
    grdStoria->setVisible(history);
    lstRighe->setVisible(history);
    picGrafico->setVisible(history);
}

// Dropping history_ makes Indietro and Stampa act on the class table rather than on a history left
// from an earlier visit.
void FrmRegistro::cmdEsercitazioni_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    ensurePracticeViews();
    showOutcome({});
    fraClasse->hide();
    fraRisultati->show();
    history_.reset();
    showingHistory(false);
    readClassTable();
}

void FrmRegistro::readClassTable()
{
    lblRisultati->setText(QStringLiteral("Esercitazioni della classe: premi su un alunno per "
                                         "vedere le sue"));
    // busy_ is raised before the request goes out and lowered first thing in the callback. Every
    // handler checks it, so presses in between are ignored.
    busy_ = true;
    classRegister().readClassTable(this, [this](ClassTable table) {
        busy_ = false;
        showClassTable(table);
    });
}

// table_ is kept for showHistoryOf's row lookup and for printing. The rows are cleared first, so
// an unreadable table leaves the grid empty, and that path returns before any column fitting.
void FrmRegistro::showClassTable(const ClassTable &table)
{
    table_ = table;
    grdClasse->setRowCount(0);
    if (table.unreadable) {
        showOutcome(QStringLiteral("Le esercitazioni non si possono leggere: ")
                    + *table.unreadable);
        return;
    }
    grdClasse->setRowCount(int(table.rows.size()));
    // The guard runs fitTableColumns when the function ends, after the rows are filled and after
    // the empty-register check.
    const auto fitWhenFilled = qScopeGuard([this] { fitTableColumns(); });
    for (int r = 0; r < table.rows.size(); ++r) {
        const ClassRow &row = table.rows[r];
        grdClasse->setItem(r, 0,
                           item(row.pupil.inClass
                                    ? row.pupil.name
                                    : row.pupil.name + QStringLiteral(" (non più in classe)"),
                                Qt::AlignLeft | Qt::AlignVCenter));
        for (int o = 0; o < kObjectives; ++o) {
            const ObjectiveSummary &cell = row.objectives[size_t(o)];
            // An objective with no practices still gets an empty, uncoloured item, so the press on
            // it still reaches showHistoryOf.
            if (cell.practices == 0) {
                grdClasse->setItem(r, o + 1, item({}));
                continue;
            }
            // For example, 3 practices whose latest grade is g read as "3 · g".
            auto *it = item(QStringLiteral("%1 · %2").arg(cell.practices).arg(cell.latestGrade));
            // The objective cells use a smaller, non-bold 9-point font with black text over the
            // grade's colour, so that two values fit in a narrow stretched column.
            QFont plain = grdClasse->font();
            plain.setBold(false);
            plain.setPointSizeF(9);
            it->setFont(plain);
            it->setBackground(gradeColour(cell.latestGrade));
            it->setForeground(QColor(rgb::opaque(rgb::Black)));
            it->setToolTip(
                QStringLiteral("%1 esercitazioni; l'ultima: %2. Premi per vederle con il "
                               "grafico di questo obiettivo.")
                    .arg(cell.practices)
                    .arg(cell.latestGrade));
            grdClasse->setItem(r, o + 1, it);
        }
    }
    // An empty register says so, unless the line already tells why (the deletion just done).
    if (table.rows.isEmpty() && lblEsito->text().isEmpty())
        showOutcome(QStringLiteral("Nessun alunno nel registro."));
}

// Presses are dropped while busy_ is set and for rows outside table_, such as any press after an
// unreadable table, which left the grid empty. The pupil is copied into the callback, which runs
// after this function returns.
void FrmRegistro::showHistoryOf(int classRow, int objective)
{
    if (busy_ || classRow < 0 || classRow >= table_.rows.size())
        return;
    const Pupil pupil = table_.rows[classRow].pupil;
    busy_ = true;
    classRegister().readHistory(pupil.id, this, [this, pupil, objective](PupilHistory history) {
        busy_ = false;
        // A history that comes back with no name takes the pupil from the class table, so the
        // heading and messages still name them.
        if (history.pupil.name.isEmpty())
            history.pupil = pupil;
        showHistory(history, objective);
    });
}

// history_ keeps the history for showLinesOf, for printing and for Indietro. The old log lines and
// rows are cleared before the read result is checked. An unreadable history therefore shows an
// empty table and a chart with no points.
void FrmRegistro::showHistory(const PupilHistory &history, int objective)
{
    history_ = history;
    showingHistory(true);
    lblRisultati->setText(QStringLiteral("Esercitazioni di ") + history.pupil.name
                          + QStringLiteral(": premi su una per vedere i suoi esercizi"));
    lstRighe->clear();
    grdStoria->setRowCount(0);
    if (history.unreadable) {
        showOutcome(QStringLiteral("Le esercitazioni non si possono leggere: ")
                    + *history.unreadable);
        picGrafico->setPoints({}, 0);
        return;
    }
    // The outcome line is cleared unless the pupil has no practices.
    showOutcome(history.practices.isEmpty()
                    ? history.pupil.name + QStringLiteral(" non ha ancora esercitazioni.")
                    : QString());
    grdStoria->setRowCount(int(history.practices.size()));
    for (int r = 0; r < history.practices.size(); ++r) {
        const PracticeRecord &p = history.practices[r];
        const PracticeFields f = practiceFields(p);
        // The cell order must match the twelve history headers. Tempo shows totalTime when it has
        // one, else the seconds with a unit: with no totalTime and seconds "95", it shows "95 s".
        const QStringList cells{
            f.date,          f.started,
            f.objective,     f.level,
            f.operations,    f.exercises,
            f.right,         f.helps,
            f.interventions, p.totalTime.isEmpty() ? f.seconds + QStringLiteral(" s") : p.totalTime,
            f.grade,         f.completed,
        };
        for (int c = 0; c < cells.size(); ++c)
            grdStoria->setItem(r, c, item(cells[c]));
        // The tooltip shows the whole operation set, since a long set can be wrapped in its cell.
        grdStoria->item(r, kSetColumn)->setToolTip(cells[kSetColumn]);
        // Column 10 is "Giudizio". It is coloured from the record's own grade, p.grade, not from
        // the formatted field.
        grdStoria->item(r, 10)->setBackground(gradeColour(p.grade));
    }
    fitTableColumns();
    // The chart of the objective whose cell was pressed, or else of the newest practice's, until
    // a practice is chosen.
    const bool practised
        = std::any_of(history.practices.begin(), history.practices.end(),
                      [objective](const PracticeRecord &p) { return p.objective == objective; });
    // A press on the name column (objective 0) or on an empty objective cell finds no practice of
    // it. The chart then takes history.practices.first()'s objective. An empty history keeps
    // objective 0 and an empty chart.
    if (!practised)
        objective = history.practices.isEmpty() ? 0 : history.practices.first().objective;
    picGrafico->setPoints(progressPoints(history.practices, objective), objective);
}

// Called after filling either table and after each resize. It returns before the views exist and
// sizes only the tables currently shown.
void FrmRegistro::fitTableColumns()
{
    if (!grdClasse)
        return;
    // Room is kept for the scroll bar that a long table shows.
    const auto roomOf = [](const QTableWidget *table) {
        // The scroll bar's width is always taken off, whether or not the bar shows.
        return table->contentsRect().width()
            - table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    };
    // What the item's delegate adds around its text.
    const auto paddingOf = [](const QTableWidget *table) {
        // For example, a style margin of 1 pixel gives 2 × (1 + 1) + 4 = 8 pixels.
        return 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
            + 4;
    };

    // isVisibleTo(this) judges visibility within the form. Fitting therefore also works while the
    // form itself is not yet on screen.
    if (grdClasse->isVisibleTo(this)) {
        // The names as wide as the longest, at most a fifth of the table: a longer one wraps.
        int names = grdClasse->horizontalHeader()->sectionSizeHint(0);
        const QFontMetrics metrics(grdClasse->font());
        for (int r = 0; r < grdClasse->rowCount(); ++r) {
            if (const QTableWidgetItem *it = grdClasse->item(r, 0))
                names
                    = std::max(names, metrics.horizontalAdvance(it->text()) + paddingOf(grdClasse));
        }
        // For example, the widest name is 260 px, plus 8 padding gives 268, but with 1000 px of
        // room the cap is 200. The column gets 200 px and that name wraps onto a second line.
        grdClasse->setColumnWidth(0, std::min(names, roomOf(grdClasse) / 5));
    }

    if (!grdStoria->isVisibleTo(this))
        return;
    // Every column of a history as wide as its texts, but the operation set's, which takes the
    // room left and goes on to further lines where its title is longer: the history reads whole
    // without a sideways scroll, down to the smallest window. The texts are measured here, once
    // each (dates, numbers and the seven sets repeat down a long history), not cell by cell.
    const QFontMetrics metrics(grdStoria->font());
    const int padding = paddingOf(grdStoria);
    // Caches each distinct text's width, so a repeated date or number is measured once.
    QHash<QString, int> measured;
    const auto widthOf = [&](const QString &text) {
        auto found = measured.constFind(text);
        if (found == measured.constEnd())
            found = measured.insert(text, metrics.horizontalAdvance(text));
        return *found;
    };
    const int columns = grdStoria->columnCount();
    // Each column starts from its header's size hint, so no title is cut.
    std::vector<int> widths(std::size_t(columns), 0);
    for (int c = 0; c < columns; ++c)
        widths[std::size_t(c)] = grdStoria->horizontalHeader()->sectionSizeHint(c);
    int longestWord = 0;
    QSet<QString> sets;
    // Operation-set texts are only collected here. Their column is sized from its longest word and
    // the room left, not from whole texts.
    for (int r = 0; r < grdStoria->rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QString text = grdStoria->item(r, c)->text();
            if (c == kSetColumn) {
                sets.insert(text);
                continue;
            }
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], widthOf(text) + padding);
        }
    }
    for (const QString &set : std::as_const(sets)) {
        // The longest single word is the narrowest the set column may be, so wrapping never breaks
        // inside a word.
        const QStringList words = set.split(u' ', Qt::SkipEmptyParts);
        for (const QString &word : words)
            longestWord = std::max(longestWord, widthOf(word));
    }
    int others = 0;
    for (int c = 0; c < columns; ++c) {
        if (c != kSetColumn) {
            grdStoria->setColumnWidth(c, widths[std::size_t(c)]);
            others += widths[std::size_t(c)];
        }
    }
    // For example, with 900 px of room and the other columns taking 700, the set column gets 200
    // px. That beats a longest word of 68 px and a header of 80 px. When the other columns exceed
    // the room, it falls back to the larger of the last two, and the table scrolls sideways.
    const int setWidth
        = std::max({roomOf(grdStoria) - others, longestWord + padding, widths[kSetColumn]});
    grdStoria->setColumnWidth(kSetColumn, setWidth);

    // A row as high as its operation set's lines.
    const int oneLine = grdStoria->verticalHeader()->defaultSectionSize();
    // Row heights are worked out once per distinct operation set.
    QHash<QString, int> heights;
    for (const QString &set : std::as_const(sets)) {
        // The text is wrapped into the column's inner width with an unbounded height. The
        // resulting height divided by the line spacing gives the line count: 45 px at 15 px per
        // line is 3 lines, so the row is 45 + padding.
        const int lines
            = metrics.boundingRect(QRect(0, 0, setWidth - padding, 1 << 20), Qt::TextWordWrap, set)
                  .height()
            / std::max(1, metrics.lineSpacing());
        heights.insert(set, std::max(oneLine, lines * metrics.lineSpacing() + padding));
    }
    for (int r = 0; r < grdStoria->rowCount(); ++r) {
        // Rows are only resized when their height changes, so repeated fits leave rows that
        // already fit untouched.
        const int height = heights.value(grdStoria->item(r, kSetColumn)->text(), oneLine);
        if (grdStoria->rowHeight(r) != height)
            grdStoria->setRowHeight(r, height);
    }
}

// Widths depend on the table's room, so every resize refits both tables.
void FrmRegistro::afterResize()
{
    fitTableColumns();
}

// The chart switches at once to the chosen practice's objective. The log lines arrive later, and
// presses are ignored until they do. The id is copied before the request.
void FrmRegistro::showLinesOf(int historyRow)
{
    if (busy_ || !history_ || historyRow < 0 || historyRow >= history_->practices.size())
        return;
    const PracticeRecord &practice = history_->practices[historyRow];
    picGrafico->setPoints(progressPoints(history_->practices, practice.objective),
                          practice.objective);
    const QString id = practice.id;
    busy_ = true;
    // No value means the lines could not be read. An empty list is a readable practice with no
    // lines and just leaves the list empty.
    classRegister().readLogLines(id, this, [this](std::optional<QStringList> lines) {
        busy_ = false;
        lstRighe->clear();
        if (!lines) {
            showOutcome(QStringLiteral("Gli esercizi di questa esercitazione non si possono "
                                       "leggere."));
            return;
        }
        showOutcome({});
        lstRighe->addItems(*lines);
    });
}

// Goes back one level: from a history to a freshly read class table, and from the class table to
// the class list, read again.
void FrmRegistro::cmdIndietro_MouseDown()
{
    if (busy_)
        return;
    showOutcome({});
    if (history_) {
        history_.reset();
        showingHistory(false);
        readClassTable();
        return;
    }
    fraRisultati->hide();
    fraClasse->show();
    readClass();
}

// The proposed file name comes from the clock's local date. Cancelling the file question only
// reports it.
void FrmRegistro::cmdEsporta_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    ensurePracticeViews();
    const QString proposed
        = registerCsvFileName(program.services().clock.currentDateTime().toLocalTime().date());
    const auto chosen
        = program.services().questions.saveFile(QStringLiteral("Esporta il registro"), proposed);
    if (!chosen) {
        showOutcome(QStringLiteral("Esportazione annullata."));
        return;
    }
    exportTo(*chosen);
}

// The file is written only after the whole CSV has been read. The message reports the CSV's
// practice count. Reading and writing failures each stop with their own reason.
void FrmRegistro::exportTo(const QString &file)
{
    busy_ = true;
    classRegister().readCsv(this, [this, file](const RegisterCsvFile &csv) {
        busy_ = false;
        if (csv.unreadable) {
            showOutcome(QStringLiteral("Il registro non è stato esportato: ") + *csv.unreadable);
            return;
        }
        if (!program.services().files.replace(file, csv.bytes)) {
            showOutcome(QStringLiteral("Il file %1 non si può scrivere: il registro non è stato "
                                       "esportato.")
                            .arg(file));
            return;
        }
        showOutcome(QStringLiteral("Registro esportato in %1: %2 esercitazioni.")
                        .arg(file)
                        .arg(csv.practices));
    });
}

// Prints the view now showing: the history, with the chart of the objective the chart shows, or
// else the class table. The chart lambda captures points and objective by reference, so
// printHistory must call it before this handler returns.
void FrmRegistro::cmdStampa_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    ensurePracticeViews();
    Printer &printer = program.services().printer;
    MessageBox &messages = program.services().messages;
    const QString date = program.services().clock.shortDate();
    if (history_) {
        const QList<ProgressPoint> points = picGrafico->points();
        const int objective = picGrafico->objective();
        printHistory(printer, messages, *history_, date,
                     [&] { return chartPicture(points, objective); });
    } else {
        printClassTable(printer, messages, table_, date);
    }
}

// The register's size is read first, so the question can state the counts that will be lost.
void FrmRegistro::cmdCancella_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    ensurePracticeViews();
    busy_ = true;
    classRegister().readSize(this, [this](RegisterSize size) {
        busy_ = false;
        deleteAfterAsking(size);
    });
}

// An unreadable size stops before the question is asked.
void FrmRegistro::deleteAfterAsking(const RegisterSize &size)
{
    if (size.unreadable) {
        showOutcome(QStringLiteral("Il registro non si può leggere: ") + *size.unreadable);
        return;
    }
    const bool yes = program.services().questions.yesNo(
        QStringLiteral("Vuoi cancellare tutto il registro? Saranno cancellate %1 esercitazioni "
                       "e %2 alunni. La password resta.")
            .arg(size.practices)
            .arg(size.pupils));
    if (!yes) {
        showOutcome(QStringLiteral("Il registro non è stato cancellato."));
        return;
    }
    // The callback captures the counts from before the deletion, since afterwards they would read
    // as zero.
    busy_ = true;
    classRegister().deleteEverything(this, [this, size](RegisterOutcome outcome) {
        busy_ = false;
        if (!outcome.ok) {
            showOutcome(QStringLiteral("Il registro non è stato cancellato: ") + outcome.reason);
            return;
        }
        // This message is set before readClassTable, so showClassTable keeps it instead of the
        // empty-register note.
        showOutcome(QStringLiteral("Registro cancellato: %1 esercitazioni e %2 alunni.")
                        .arg(size.practices)
                        .arg(size.pupils));
        history_.reset();
        showingHistory(false);
        readClassTable();
    });
}

// Sends the waiting records. The pending line is redrawn whether the send succeeded or failed. On
// success the outcome line is cleared; on failure it gives the reason.
void FrmRegistro::cmdInvia_MouseDown()
{
    if (busy_ || !unlocked_)
        return;
    busy_ = true;
    classRegister().sendPending(this, [this](RegisterOutcome outcome) {
        busy_ = false;
        showPending();
        showOutcome(outcome.ok ? QString() : QStringLiteral("Non inviate: ") + outcome.reason);
    });
}
