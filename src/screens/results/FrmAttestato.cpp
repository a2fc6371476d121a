#include "screens/results/FrmAttestato.h"

#include "interfaces/Clock.h"
#include "interfaces/MessageBox.h"
#include "results/Grades.h"
#include "screens/common/OncePerDoubleClick.h"
#include "screens/common/Palette.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/results/CertificateCard.h"

#include <QGroupBox>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

constexpr double kPrintSharpness = 3.0;

constexpr double kWidth = 11940;
constexpr double kHeight = 8820;
const QRectF kCardDesign(3825, 525, 3750, 5205);
// Between the card and the buttons below it.
constexpr double kGapTw = 120;

using R = ControlRow;

// The drawing surface: shows the card's persistent image on the card's colour.
class CardSurface : public QWidget
{
public:
    CardSurface(const QImage &image, QWidget *parent)
        : QWidget(parent)
        , image_(image)
    {
        setBackColor(this, rgb::LightCyan);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The card is drawn finer than the screen, for paper; smooth it down here.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // On a short window the card is shown smaller, in proportion; the image is unchanged.
        painter.drawImage(QRectF(rect()), image_);
    }

private:
    const QImage &image_;
};

} // namespace

std::span<const ControlRow> FrmAttestato::controlTable()
{
    // clang-format off
    static const ControlRow rows[] = {
        {.name = "Frame4", .bind = bindTo<&FrmAttestato::Frame4>, .kind = R::Frame, .left = 2760,
         .top = 5955, .width = 5184, .height = 2070, .font = "MS Sans Serif", .bold = true,
         .back = rgb::Lilac},
        // Light orange, orange while focused, as every push-style button.
        {.name = "Option5", .index = 0, .bind = bindTo<&FrmAttestato::Option5>, .kind = R::Option,
         .parent = "Frame4", .group = "commands", .left = 96, .top = 75, .width = 5004,
         .height = 630, .caption = "STAMPA L'ATTESTATO", .points = 12, .bold = true,
         .fore = rgb::DarkBlue},
        {.name = "Option5", .index = 1, .bind = bindTo<&FrmAttestato::Option5>, .kind = R::Option,
         .parent = "Frame4", .group = "commands", .left = 96, .top = 732, .width = 5004,
         .height = 630, .caption = "TORNA ALLA FINESTRA PRECEDENTE", .points = 12, .bold = true,
         .fore = rgb::DarkBlue},
        {.name = "Option5", .index = 2, .bind = bindTo<&FrmAttestato::Option5>, .kind = R::Option,
         .parent = "Frame4", .group = "commands", .left = 60, .top = 1410, .width = 5004,
         .height = 630, .caption = "FINE SESSIONE", .points = 12, .bold = true,
         .fore = rgb::DarkBlue},
    };
    // clang-format on
    return rows;
}

FrmAttestato::FrmAttestato(Program &runningProgram)
    : Form(runningProgram, QStringLiteral("FrmAttestato"), QSizeF(kWidth, kHeight))
{
    setWindowTitle(QStringLiteral("Form1"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    client()->setFont(font);
    setBackColor(client(), rgb::Lilac);

    Picture1 = new CardSurface(shown_, client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setDesignTwips(Picture1, kCardDesign);
    setKeepsOwnGeometry(Picture1);
    buildControls(controlTable());
    onPress(Option5, [this](int k) { Option5_MouseDown(k); });
    actOncePerDoubleClick(Option5[0]);

    recordLayout();
    gradePractice();
    drawCertificate();
}

void FrmAttestato::gradePractice()
{
    voto_ = markFor(stato.esatteValutazione, stato.numOperazioni);
    stato.valutazione = gradeFor(voto_);
    if (!gradePrintable(stato.valutazione)) {
        Option5[0]->setText(QStringLiteral("ATTESTATO NON STAMPABILE"));
        Option5[0]->setEnabled(false);
    }
}

void FrmAttestato::drawCertificate()
{
    stato.nomeAlunno = normalName(stato.nomeAlunno);
    lines_ = cardLines(stato, program.services().clock.shortDate());
    // The screen gets a picture as fine as its pixels; the finer one for paper is drawn when
    // it is first needed.
    shown_ = renderCard(screenRatio());
    card_ = QImage();
    // The card is a picture: its texts are given to screen readers apart.
    QStringList texts;
    for (const CardLine &line : lines_) {
        if (!line.text.isEmpty())
            texts << line.text;
    }
    Picture1->setAccessibleName(texts.value(0));
    Picture1->setAccessibleDescription(texts.join(QLatin1Char('\n')));
    placeCard();
    Picture1->update();
}

const QImage &FrmAttestato::card()
{
    // Three device pixels to a screen pixel at least, so that the printed card is sharp
    // (about 300 dots per inch) and not the screen's coarse picture enlarged.
    if (card_.isNull())
        card_ = renderCard(std::max(screenRatio(), kPrintSharpness));
    return card_;
}

double FrmAttestato::screenRatio() const
{
    const QScreen *s = screen();
    return s ? s->devicePixelRatio() : 1.0;
}

QImage FrmAttestato::renderCard(double devicePixelRatio) const
{
    const QScreen *s = screen();
    const double dpi = s ? s->logicalDotsPerInch() : twips::kFallbackDpi;
    const QSizeF minimum(toPixels(kCardDesign.width()), toPixels(kCardDesign.height()));
    return drawCard(lines_, minimum, dpi, devicePixelRatio);
}

void FrmAttestato::afterResize()
{
    placeCard();
}

void FrmAttestato::placeCard()
{
    if (!Picture1 || !Frame4)
        return;
    const QSizeF clientSize = client()->size();
    const QRect box = twips::apply(twips::record(kCardDesign, designClientTwips()), clientSize);
    const QRect frame
        = twips::apply(twips::record(designTwips(Frame4), designClientTwips()), clientSize);
    const int top = box.top();
    const int gap = int(toPixels(kGapTw));
    // The whole card stays in view above the buttons: on a short or narrow window it shrinks,
    // keeping its proportions. The printed card keeps its own size.
    const QSizeF natural = shown_.deviceIndependentSize();
    const double room = clientSize.height() - frame.height() - gap - top;
    const double scale = std::clamp(
        std::min(room / natural.height(), clientSize.width() / natural.width()), 0.0, 1.0);
    const QSize size = (natural * scale).toSize();
    Picture1->setGeometry(box.left() + (box.width() - size.width()) / 2, top, size.width(),
                          size.height());

    const int below = top + size.height() + gap;
    const int lowest = int(clientSize.height()) - frame.height();
    Frame4->move(frame.left(), std::max(frame.top(), std::min(below, lowest)));
}

void FrmAttestato::Option5_MouseDown(int index)
{
    switch (index) {
    case 0:
        if (enoughExercises(stato.numOperazioni)) {
            printCard();
        } else {
            program.services().messages.show(tooFewExercisesMessage());
            Option5[0]->setEnabled(false);
        }
        break;
    case 1:
        program.unload(this);
        break;
    case 2:
        program.ChiudiTutto();
        break;
    default:
        break;
    }
}

void FrmAttestato::printCard()
{
    printCertificate(program.services().printer, program.services().messages,
                     [this] { return pagePicture(card()); });
}
