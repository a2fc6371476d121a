/*
 * Lets the pupil say who is practising by pressing their name among buttons laid out to fit the
 * class, or "Ospite" for a guest. The constructor builds only the heading and listens for
 * Program::pupilChoiceRequested. Each time that signal brings names, showPupils deletes the
 * previous buttons and keeps at most kMaxPupilsInClass pupils. It places them and the guest button
 * with buttonPlaces, then records and applies the layout again. A press stores the register id and
 * name in stato (0 and an empty name for a guest), shows the practice screen and unloads this one.
 */
#include "screens/start/frmChiSei.h"

#include "register/RegisterNames.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/common/StartScreenSize.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// Where the buttons stand, below the question.
constexpr double kAreaLeft = 300;
// Below the heading, which ends at 120 + 750 = 870 twips.
constexpr double kAreaTop = 1000;
constexpr double kAreaWidth = kInizioWidth - 2 * kAreaLeft;
// A 150-twip margin stays free under the lowest button.
constexpr double kAreaHeight = kInizioHeight - kAreaTop - 150;
constexpr double kGapX = 150;
constexpr double kGapY = 75;
// A few names get large buttons, one column of them, but not as tall as the whole screen.
constexpr double kSingleColumnWidth = 6000;
// Caps a button's height when there are few rows, such as a single name.
constexpr double kTallestButton = 1200;
constexpr double kButtonPoints = 14.25;

// The places of `count` buttons in columns filled top to bottom, then left to right, so that
// names read down a column in alphabetical order.
std::vector<QRectF> buttonPlaces(int count)
{
    // Up to 5 buttons make one column, 6 to 16 make two, and more make three. Example: 11 pupils
    // plus "Ospite" is 12 buttons, so 2 columns of 6 rows. 17 buttons make 3 columns of 6 rows,
    // the last column holding 5.
    const int columns = count <= 5 ? 1 : count <= 16 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    const double width
        = columns == 1 ? kSingleColumnWidth : (kAreaWidth - (columns - 1) * kGapX) / columns;
    // With a count of 0, rows is 0, and max keeps the divisor at 1.
    const double height
        = std::min(kTallestButton, (kAreaHeight - (rows - 1) * kGapY) / std::max(rows, 1));
    // Centres the block across the area. With two or three columns the buttons fill it, so left0
    // equals kAreaLeft. One column is 6000 twips wide and sits in the middle.
    const double left0 = kAreaLeft + (kAreaWidth - (columns * width + (columns - 1) * kGapX)) / 2;
    std::vector<QRectF> places;
    for (int i = 0; i < count; ++i) {
        // Filled down each column first. With 6 rows, i = 7 lands in column 1, row 1.
        const int column = i / rows;
        const int row = i % rows;
        places.emplace_back(left0 + column * (width + kGapX), kAreaTop + row * (height + kGapY),
                            width, height);
    }
    return places;
}

} // namespace

frmChiSei::frmChiSei(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("frmChiSei"), {kInizioWidth, kInizioHeight})
{
    setWindowTitle(QStringLiteral("Chi sei?"));
    setBackColor(client(), rgb::LightYellow);
    buildControls(controlTable());
    // Names come only through this signal. frmInizio::classRead shows this screen and then emits
    // it.
    connect(&program, &Program::pupilChoiceRequested, this, &frmChiSei::showPupils);
    recordLayout();
}

std::span<const ControlRow> frmChiSei::controlTable()
{
    // The pupils' buttons are made when the names come.
    static const ControlRow rows[] = {
        {.name = "lblChiSei",
         .bind = bindTo<&frmChiSei::lblChiSei>,
         .left = 300,
         .top = 120,
         .width = 11310,
         .height = 750,
         .caption = "Chi sei?",
         .points = 27.75,
         .bold = true,
         .fore = rgb::DarkBlue,
         .align = align::Centre},
    };
    return rows;
}

// This can run more than once. Every earlier button is deleted before new ones are made, and
// delete on the first run's null cmdOspite does nothing.
void frmChiSei::showPupils(const QList<Pupil> &pupils)
{
    for (PushOptionButton *b : cmdAlunno)
        delete b;
    cmdAlunno.clear();
    delete cmdOspite;
    pupils_ = pupils.mid(0, kMaxPupilsInClass);

    // One place more than there are pupils: the last place is the guest's.
    const std::vector<QRectF> places = buttonPlaces(int(pupils_.size()) + 1);
    const auto make = [this](const char *name, int index, const QString &caption, int fore,
                             const QRectF &place) {
        // The row holds only a pointer into utf8, so the bytes must stay alive while buildControl
        // reads the row.
        const QByteArray utf8 = caption.toUtf8();
        const ControlRow row{.name = name,
                             .index = index,
                             .kind = ControlRow::Option,
                             .group = "pupils",
                             .caption = utf8.constData(),
                             .points = kButtonPoints,
                             .bold = true,
                             .fore = fore};
        auto *b = static_cast<PushOptionButton *>(buildControl(row, place));
        b->show();
        return b;
    };
    for (int i = 0; i < pupils_.size(); ++i) {
        PushOptionButton *b = make("cmdAlunno", i, pupils_[i].name, rgb::DarkBlue, places[i]);
        b->setAccessibleDescription(QStringLiteral("Alunno della classe"));
        // i is captured by value and looked up in pupils_ at press time.
        connect(b, &PushOptionButton::pressedByMouse, this, [this, i] { cmdAlunno_MouseDown(i); });
        cmdAlunno.push_back(b);
    }
    // Index -1 keeps the guest apart from the pupils' indices 0 and up.
    cmdOspite = make("cmdOspite", -1, QStringLiteral("Ospite"), rgb::DarkRed, places.back());
    cmdOspite->setAccessibleDescription(QStringLiteral("Chi non è nell'elenco della classe"));
    connect(cmdOspite, &PushOptionButton::pressedByMouse, this, &frmChiSei::cmdOspite_MouseDown);

    // Records the layout with the new buttons, then fits them to the window's current size.
    recordLayout();
    applyLayout();
    (cmdAlunno.empty() ? cmdOspite : cmdAlunno.front())->setFocus();
}

void frmChiSei::cmdAlunno_MouseDown(int index)
{
    // Rejects any index outside pupils_, such as a stale or negative one.
    if (index < 0 || index >= pupils_.size())
        return;
    openPractice(pupils_[index].id, pupils_[index].name);
}

void frmChiSei::cmdOspite_MouseDown()
{
    // Id 0 with an empty name is the guest, as frmInizio::classRead sets for a class it cannot
    // offer.
    openPractice(0, QString());
}

void frmChiSei::openPractice(qint64 pupilId, const QString &name)
{
    // The pupil is stored in stato before the practice screen is shown. This screen is unloaded
    // only after that show.
    stato.registerPupilId = pupilId;
    stato.nomeAlunno = name;
    program.show(ScreenId::Operativo);
    program.unload(this);
}
