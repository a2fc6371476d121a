// The exercise on screen: what the builder drew, put on the labels of its line.

#include "screens/practice/FrmOperativo.h"

#include "screens/common/LineWidget.h"

#include <QGroupBox>
#include <QLabel>

void FrmOperativo::showExercise(const ExerciseLine &exercise)
{
    if (exercise.asksNumber()) {
        fraTastierino->setEnabled(true);
        bringToFront(fraNumero);
        bringToFront(fraTastierino);
        PreparaTastierino();
    } else if (exercise.asksSign()) {
        fraSegno->setEnabled(true);
        bringToFront(fraSegno);
        bringToFront(fraTastierinoRidotto);
        PreparaTastierinoSegni();
    }
    if (exercise.filled && exercise.asksNumber()) {
        LblNumero1->setText(exercise.LblNumero1);
        LblNumero2->setText(exercise.LblNumero2);
        LblSegno->setText(exercise.LblSegno);
        LblUguale->setText(exercise.LblUguale);
    } else if (exercise.filled && exercise.asksSign()) {
        lblNumero4->setText(exercise.lblNumero4);
        lblNumero6->setText(exercise.lblNumero6);
        LblNumero8->setText(exercise.LblNumero8);
        lblUguale2->setText(exercise.lblUguale2);
    }
    shown_ = exercise;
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
    // The correction and the cross are centred on the answer box at every window size.
    const auto centreOn = [](QWidget *w, const QWidget *box) {
        w->move(box->x() + (box->width() - w->width()) / 2, w->y());
    };
    centreOn(lblCorrezione, lblRisultato1);
    lblCorrezioneS->move(lblSegno2->x(), lblCorrezioneS->y());
    centreOn(lblLinee, lblRisultato1);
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
