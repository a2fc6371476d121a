#pragma once

// Drives the practice screen the way the pupil does: presses on the real buttons, with
// the numbers of every exercise scripted and the clock set by hand.

#include "ScreenFixture.h"

#include "core/Choices.h"
#include "screens/common/LineWidget.h"
#include "screens/common/PushOptionButton.h"
#include "screens/practice/FrmOperativo.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>

// Stops the calling test function as soon as a step inside a helper has failed.
#define STEP(x)                                                                                    \
    do {                                                                                           \
        x;                                                                                         \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (0)

inline PushOptionButton *digitKey(QWidget *f, int i)
{
    return button(f, QStringLiteral("Option1(%1)").arg(i));
}
inline PushOptionButton *signKey(QWidget *f, int i)
{
    return button(f, QStringLiteral("Option5(%1)").arg(i));
}
inline QString caption(QWidget *f, const QString &name)
{
    return label(f, name)->text();
}

// The panel the pupil sees at the spot shared by the keypads and the other panels.
inline QWidget *frontPanel(Form *f)
{
    QWidget *client = f->client();
    const QPoint spot = controlOf(f, QStringLiteral("fraTastierino"))->geometry().center();
    QWidget *hit = client->childAt(spot);
    while (hit && hit->parentWidget() != client)
        hit = hit->parentWidget();
    return hit;
}

// The exercise line as it reads from left to right: the shown labels of a frame by position.
inline QString readLine(QWidget *f, const QString &frame)
{
    auto labels = controlOf(f, frame)->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    labels.removeIf([](QLabel *l) {
        return l->isHidden() || l->text().trimmed().isEmpty()
            || l->objectName().startsWith(QLatin1String("lblCorrezione"));
    });
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    QStringList words;
    for (QLabel *l : labels)
        words << l->text().trimmed();
    return words.join(u' ');
}

struct PracticeFixture
{
    std::unique_ptr<TestProgram> t;

    void start()
    {
        t = std::make_unique<TestProgram>();
        Stato &s = t->stato();
        // Additions, "calcolo casuale del numero o del segno", numbers 1 to 30.
        s.tipoOperazioni = 1;
        s.nomeOperazione = QStringLiteral("operazioni");
        chooseObjective(s, 5);
        chooseLevel(s, 0);
    }
    void stop()
    {
        t.reset();
        flushDeletes();
    }

    // The draws of the next addition a + b with pattern caso (level 1, patterns 1..12).
    void script(int a, int b, int caso)
    {
        t->random.then(a, 20, 1).then(b, 20, 1).then(caso, 12, 1);
    }

    FrmOperativo *open()
    {
        auto *f = t->program->showForm<FrmOperativo>();
        if (f && !QTest::qWaitForWindowExposed(f))
            return nullptr;
        return f;
    }
};

// Presses the keys of an answer: digits, "C" for "Cancella", or the signs "=", "<", ">".
inline void type(FrmOperativo *f, const QString &keys)
{
    for (const QChar c : keys) {
        if (c.isDigit())
            PRESS(digitKey(f, c.digitValue()));
        else if (c == u'C')
            PRESS(digitKey(f, 10));
        else
            PRESS(signKey(f, QStringLiteral("=<>").indexOf(c)));
    }
}

inline bool asksSign(FrmOperativo *f)
{
    return frontPanel(f) == controlOf(f, QStringLiteral("fraTastierinoRidotto"));
}

inline void verify(FrmOperativo *f)
{
    PRESS(asksSign(f) ? signKey(f, 3) : digitKey(f, 11));
}

inline void avanti(FrmOperativo *f)
{
    PRESS(asksSign(f) ? signKey(f, 4) : digitKey(f, 12));
}

inline void esco(FrmOperativo *f)
{
    PRESS(asksSign(f) ? signKey(f, 5) : digitKey(f, 13));
}
