#include "screens/worksheets/frmSfondo.h"

#include "screens/common/Palette.h"
#include "screens/common/Program.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr double kWidth = 12000;
constexpr double kHeight = 9000;
constexpr int kBannerWidth = 10380;

using R = ControlRow;

} // namespace

std::span<const ControlRow> frmSfondo::controlTable()
{
    // The banner is centred on the design width; the proportional layout keeps it centred on
    // any screen.
    // clang-format off
    static const ControlRow rows[] = {
        {.name = "Label1", .bind = bindTo<&frmSfondo::Label1>, .left = (int(kWidth) - kBannerWidth) / 2,
         .top = 540, .width = kBannerWidth, .height = 720,
         .caption = "Schede per la verifica in classe", .points = 28.5, .bold = true,
         .fore = rgb::DarkBlue, .align = align::Centre},
    };
    // clang-format on
    return rows;
}

frmSfondo::frmSfondo(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("frmSfondo"), QSizeF(kWidth, kHeight))
{
    setWindowTitle(QStringLiteral("Schede per la verifica in classe"));
    setBackColor(client(), rgb::LightYellow);
    buildControls(controlTable());

    // Load step
    recordLayout();
    program.show(ScreenId::InizioSchedario);
}

bool frmSfondo::event(QEvent *e)
{
    const bool handled = Form::event(e);
    if (e->type() == QEvent::WindowActivate)
        Form_GotFocus();
    return handled;
}

void frmSfondo::Form_GotFocus()
{
    // Brings the intro back in front, but leaves it put away after "A V A N T I": hiding it
    // hands the focus to the backdrop, which would otherwise show it again at once.
    const Form *intro = program.loaded(ScreenId::InizioSchedario);
    if (intro && intro->isVisible())
        program.show(ScreenId::InizioSchedario);
}
