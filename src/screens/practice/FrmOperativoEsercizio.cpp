// The exercise on screen: what the builder drew, put on the labels of its line.

#include "screens/practice/FrmOperativo.h"

#include "screens/common/LineWidget.h"
#include "screens/practice/FrmOperativoControls.h"

#include <QGroupBox>
#include <QLabel>

#include <cmath>

void FrmOperativo::showExercise(const ExerciseLine &exercise)
{
    std::optional<ExerciseLine> line = exercise;
    if (line->asksNumber()) {
        fraTastierino->setEnabled(true);
        bringToFront(fraNumero);
        bringToFront(fraTastierino);
        PreparaTastierino();
    } else if (line->asksSign()) {
        fraSegno->setEnabled(true);
        bringToFront(fraSegno);
        bringToFront(fraTastierinoRidotto);
        PreparaTastierinoSegni();
    }
    if (line->filled && line->asksNumber()) {
        LblNumero1->setText(line->LblNumero1);
        LblNumero2->setText(line->LblNumero2);
        LblSegno->setText(line->LblSegno);
        LblUguale->setText(line->LblUguale);
    } else if (line->filled && line->asksSign()) {
        lblNumero4->setText(line->lblNumero4);
        lblNumero6->setText(line->lblNumero6);
        LblNumero8->setText(line->LblNumero8);
        lblUguale2->setText(line->lblUguale2);
    }
    shown_ = std::move(line);
    placeExerciseLine();
}

void FrmOperativo::placeExerciseLine()
{
    if (shown_ && shown_->filled) {
        if (shown_->asksNumber()) {
            PosizionaRisposta(shown_->answerPosition);
        } else if (shown_->asksSign()) {
            const int operatorAt = shown_->operationOnLeft ? 1 : 3;
            const int answerAt = shown_->operationOnLeft ? 3 : 1;
            lblUguale2->move(lblRif2[operatorAt]->x(), lblUguale2->y());
            lblSegno2->move(lblRif2[answerAt]->x(), lblSegno2->y());
        }
    }
    lblCorrezione->move(lblRisultato1->x(), lblCorrezione->y());
    lblCorrezioneS->move(lblSegno2->x(), lblCorrezioneS->y());
    lblLinee->move(lblRisultato1->x() + int(std::lround(toPixels(kLineeOffsetTwips))),
                   lblLinee->y());
    lblLineeS->move(lblSegno2->x(), lblLineeS->y());
    PosizionaLinee();
}

void FrmOperativo::PosizionaRisposta(int k)
{
    // Which label stands at each of the three markers, for each answer position.
    static constexpr int kAtMarker[3][3] = {
        {2, 0, 1}, // k = 0: answer, first number, second number
        {0, 2, 1}, // k = 1: first number, answer, second number
        {0, 1, 2}, // k = 2: first number, second number, answer
    };
    if (k < 0 || k > 2)
        return;
    QLabel *const labels[3] = {LblNumero1, LblNumero2, lblRisultato1};
    for (int marker = 0; marker < 3; ++marker) {
        QLabel *l = labels[kAtMarker[k][marker]];
        l->move(lblRifer[marker]->x(), l->y());
    }
}

void FrmOperativo::PosizionaLinee()
{
    const auto cross = [](const QLabel *box, LineWidget *down, LineWidget *up) {
        const QRectF r = box->geometry();
        down->setLine(r.topLeft(), r.topLeft() + QPointF(r.width(), r.height()));
        up->setLine(QPointF(r.left(), r.top() + r.height()),
                    QPointF(r.left() + r.width(), r.top()));
    };
    cross(lblLinee, Line3, Line4);
    cross(lblLineeS, Line1, Line2);
}
