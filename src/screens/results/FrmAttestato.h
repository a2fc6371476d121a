#pragma once

#include "screens/common/Form.h"
#include "screens/results/CertificateCard.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

class PushOptionButton;
class QGroupBox;

// The certificate of merit: grades the practice, draws the card and prints it.
class FrmAttestato : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Attestato;

    explicit FrmAttestato(Program &runningProgram);

    // Event handlers
    void Option5_MouseDown(int index);

    // Grades the practice into valutazione and offers printing only for a printable grade.
    void gradePractice();
    // Draws the card from the current practice, the name put into its normal form first.
    void drawCertificate();
    // Prints the card as drawn.
    void printCard();

    int16_t voto() const { return voto_; }
    // The persistent image of the card as printed: the one on the screen, drawn finer.
    const QImage &card();

protected:
    void afterResize() override;

private:
    static std::span<const ControlRow> controlTable();
    // The card keeps its drawn size (fonts do not scale): centre it where the layout
    // puts the card's box, and keep the buttons below it.
    void placeCard();
    double screenRatio() const;
    // The card of lines_, drawn with `devicePixelRatio` device pixels to a screen pixel.
    QImage renderCard(double devicePixelRatio) const;

    int16_t voto_ = 0;
    std::vector<CardLine> lines_;
    QImage shown_;
    QImage card_;
    QWidget *Picture1 = nullptr;
    QGroupBox *Frame4 = nullptr;
    std::array<PushOptionButton *, 3> Option5{};
};
