// What a screen reader is told, as Qt's accessibility tree gives it: every caption is the name of
// its control, the bare boxes and markers say what they are, and a button's "press" action acts
// as the pupil's mouse press.

#include "practice/PracticeFixture.h"
#include "support/ScreenList.h"

#include "screens/common/Palette.h"
#include "screens/start/frmInizio.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *accessible(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// The text a control shows, or an empty text for a control without one.
QString shownText(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return {};
}

} // namespace

class TestAccessibleNames : public QObject, PracticeFixture
{
    Q_OBJECT

private slots:
    void init() { start(); }
    void cleanup() { stop(); }

    // No accessible name hides a caption, on every screen the program can make.
    void captionsNameTheirControls()
    {
        t->stato().nomeAlunno = u"Giulia"_s;
        int checked = 0;
        for (ScreenId id : kEveryScreen) {
            Form *f = t->program->load(id);
            if (!f)
                continue;
            for (QWidget *w : f->findChildren<QWidget *>()) {
                const QString text = shownText(w).trimmed();
                if (text.isEmpty())
                    continue;
                QAccessibleInterface *a = accessible(w);
                QVERIFY(a);
                QVERIFY2(w->accessibleName().isEmpty() || w->accessibleName() == shownText(w),
                         qPrintable(f->objectName() + u"/"_s + w->objectName()));
                QCOMPARE(a->text(QAccessible::Name).trimmed(), text);
                ++checked;
            }
        }
        // The start, practice and results screens at least.
        QVERIFY2(checked > 80, qPrintable(QString::number(checked)));
    }

    // The start screen and the worksheet screen mark a choice alike: red caption and strip, a
    // description for the screen reader, and the objective group behind out of reach.
    void choicesAreMarkedAlike_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("changeGroup");
        QTest::newRow("start") << ScreenId::Inizio << u"lblCambiaOb"_s;
        QTest::newRow("worksheets") << ScreenId::StampaSchede << u"lblCambiaObSchede"_s;
    }
    void choicesAreMarkedAlike()
    {
        QFETCH(ScreenId, screen);
        QFETCH(QString, changeGroup);
        Form *f = t->program->show(screen);
        QVERIFY(f);
        if (auto *start = qobject_cast<frmInizio *>(f))
            openCurtains(start);
        const auto description = [f](const QString &name) {
            return accessible(controlOf(f, name))->text(QAccessible::Description);
        };
        const auto objective = [f](int i) { return button(f, u"Option1(%1)"_s.arg(i)); };
        const auto marker = [f](int i) { return label(f, u"Label9(%1)"_s.arg(i)); };
        const auto markerColour
            = [&](int i) { return marker(i)->palette().color(QPalette::Window); };

        // The group behind is hidden, not only covered: Tab and screen readers skip it.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(objective(i)->isVisible() && marker(i)->isVisible());
            QVERIFY(!objective(i + 3)->isVisible() && !marker(i + 3)->isVisible());
            QVERIFY(accessible(objective(i + 3))->state().invisible);
        }
        QCOMPARE(accessible(marker(0))->text(QAccessible::Name), QString());

        PRESS(objective(2));
        PRESS(button(f, u"Option2(0)"_s));
        QCOMPARE(description(u"Option1(2)"_s), u"Obiettivo scelto"_s);
        QCOMPARE(description(u"Label9(2)"_s), u"Obiettivo scelto"_s);
        QCOMPARE(description(u"Option2(0)"_s), u"Livello scelto"_s);
        QCOMPARE(description(u"Label10(0)"_s), u"Livello scelto"_s);
        QCOMPARE(objective(2)->textColor(), QColor(rgb::Red));
        QCOMPARE(markerColour(2), QColor(rgb::Red));
        QCOMPARE(button(f, u"Option2(0)"_s)->textColor(), QColor(rgb::Red));

        // Another objective: the first one is no longer chosen.
        PRESS(objective(0));
        QCOMPARE(description(u"Option1(2)"_s), QString());
        QCOMPARE(objective(2)->textColor(), QColor(rgb::DarkBlue));
        QCOMPARE(markerColour(2), QColor(rgb::LightYellow));
        QCOMPARE(description(u"Label9(0)"_s), u"Obiettivo scelto"_s);
        QCOMPARE(markerColour(0), QColor(rgb::Red));

        // Changing the group clears every choice and brings the other three within reach.
        QTest::mouseClick(label(f, changeGroup), Qt::LeftButton);
        QCOMPARE(description(u"Label9(0)"_s), QString());
        QCOMPARE(description(u"Option2(0)"_s), QString());
        QCOMPARE(button(f, u"Option2(0)"_s)->textColor(), QColor(rgb::DarkBlue));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!objective(i)->isVisible());
            QVERIFY(reachable(objective(i + 3)));
        }
        PRESS(objective(4));
        QCOMPARE(description(u"Option1(4)"_s), u"Obiettivo scelto"_s);
    }

    // A wrong answer is crossed out on the box itself, for a screen reader too; the next try
    // starts on a clean box.
    void crossOutIsDescribed()
    {
        script(7, 12, 1); // 7 + 12 = ?
        FrmOperativo *f = open();
        QVERIFY(f);
        QLabel *box = label(f, u"lblRisultato1"_s);
        QCOMPARE(accessible(box)->text(QAccessible::Description), u"Casella della risposta"_s);
        STEP(type(f, u"18"_s));
        STEP(verify(f));
        QCOMPARE(accessible(box)->text(QAccessible::Description),
                 u"Casella della risposta, barrata: la risposta è sbagliata"_s);
        QCOMPARE(accessible(label(f, u"lblRisErrate"_s))->text(QAccessible::Description),
                 u"Risposte errate"_s);
        PRESS(button(f, u"Option3(0)"_s)); // "No"
        QCOMPARE(accessible(box)->text(QAccessible::Description), u"Casella della risposta"_s);
    }

    // The audio switch is a control a reader presses and a keyboard reaches: Space toggles it.
    void audioSwitchIsAControl()
    {
        script(7, 12, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        QLabel *audio = label(f, u"Label7"_s);
        QAccessibleInterface *a = accessible(audio);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), u"si audio"_s);
        QVERIFY(a->state().focusable);
        QVERIFY(a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(audio->text(), u"no audio"_s);
        QCOMPARE(f->statoAudio(), u"noSuono"_s);
        audio->setFocus();
        QTest::keyClick(audio, Qt::Key_Space);
        QCOMPARE(audio->text(), u"si audio"_s);
        QCOMPARE(f->statoAudio(), u"siSuono"_s);
    }

    // The name box is named by its label, without the blanks that space the label out.
    void nameBoxIsNamedByItsLabel()
    {
        Form *f = t->program->load(ScreenId::StampaEsercizio);
        QVERIFY(f);
        QCOMPARE(label(f, u"Label6"_s)->text(), u"   IMMETTI   IL  TUO  NOME"_s);
        QAccessibleInterface *box = accessible(controlOf(f, u"txtNome"_s));
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), u"IMMETTI IL TUO NOME"_s);
    }

    // The "press" action of a screen reader acts as the mouse press does.
    void pressActionActs()
    {
        script(7, 12, 1);
        FrmOperativo *f = open();
        QVERIFY(f);
        QAccessibleActionInterface *action = accessible(digitKey(f, 1))->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(caption(f, u"lblRisultato1"_s), u"1"_s);
        // A disabled key cannot be pressed that way either.
        QVERIFY(!digitKey(f, 13)->isEnabled()); // "Esco"
        QSignalSpy acted(digitKey(f, 13), &PushOptionButton::pressedByMouse);
        accessible(digitKey(f, 13))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(200);
        QCOMPARE(acted.count(), 0);
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessibleNames.moc"
