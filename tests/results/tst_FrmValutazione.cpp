/*
 * Tests the rating-scale form. It opens application-modal, keeps its title and is not maximised.
 * Six labels show the marks from 10 down to 5, stacked top to bottom. The form closes by any of
 * five routes. init gives each test a fresh TestProgram; cleanup drops it and then runs
 * flushDeletes, so widgets deleted later are gone before the next test starts. open() shows the
 * form through the program and waits for its window to be exposed, so that the clicks sent by the
 * tests land on it.
 */
#include "support/ScreenFixture.h"

#include "screens/results/FrmValutazione.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestFrmValutazione : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> tp;

    FrmValutazione *open()
    {
        auto *f = tp->program->showForm<FrmValutazione>(true);
        // A window that is never exposed only logs a warning; the test goes on and fails on its
        // own checks.
        if (f && !QTest::qWaitForWindowExposed(f))
            qWarning("scale not exposed");
        return f;
    }

private slots:
    void init() { tp = std::make_unique<TestProgram>(); }
    void cleanup()
    {
        tp.reset();
        flushDeletes();
    }

    void showsTheScaleTopToBottom()
    {
        auto *f = open();
        QCOMPARE(f->windowModality(), Qt::ApplicationModal);
        QCOMPARE(f->windowTitle(), QStringLiteral("SCALA  DI  VALUTAZIONE"));
        QVERIFY(!f->isMaximized());
        const QStringList rows{u"10/10 ottimo"_s,      u" 9/10 ottimo"_s,
                               u" 8/10 distinto"_s,    u" 7/10 buono"_s,
                               u" 6/10 sufficiente"_s, u" 5/10 sufficiente (!)"_s};
        // The label names do not follow their numbering; the i-th name is paired with the i-th row
        // of text.
        const QStringList names{u"Label1"_s, u"Label7"_s, u"Label6"_s,
                                u"Label5"_s, u"Label3"_s, u"Label2"_s};
        // Starting at -1 lets the first label pass with any top of 0 or more.
        int previousTop = -1;
        for (int i = 0; i < names.size(); ++i) {
            const auto *label = controlOf<QLabel>(f, names[i]);
            QCOMPARE(label->text(), rows[i]);
            QVERIFY(label->isVisible());
            // The comparison is strict, so two labels on the same line fail: each row must sit
            // lower than the one before.
            QVERIFY(label->geometry().top() > previousTop);
            previousTop = label->geometry().top();
        }
    }

    void closes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("C h i u d i") << "button";
        QTest::newRow("background") << "background";
        QTest::newRow("a label") << "label";
        QTest::newRow("a frame") << "frame";
        QTest::newRow("close box") << "close";
    }
    void closes()
    {
        QFETCH(QString, how);
        auto *f = open();
        if (how == QLatin1String("button")) {
            clickOn(controlOf<QPushButton>(f, QStringLiteral("Command1")));
        } else if (how == QLatin1String("background")) {
            // The point (5, 5) of the client area lies on the form's background, away from every
            // control.
            QTest::mouseClick(f->client(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        } else if (how == QLatin1String("label")) {
            clickOn(controlOf<QLabel>(f, QStringLiteral("Label10")));
        } else if (how == QLatin1String("frame")) {
            auto *frame = controlOf<QWidget>(f, QStringLiteral("Frame2"));
            // The click lands 4 pixels inside the frame's bottom-right corner, so it hits the
            // frame itself and not a label inside it.
            QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier,
                              QPoint(frame->width() - 4, frame->height() - 4));
        } else {
            f->close();
        }
        // Closing must both unload the form from the program and hide it; either alone fails.
        QVERIFY(!tp->program->loaded<FrmValutazione>());
        QVERIFY(!f->isVisible());
    }
};

QTEST_MAIN(TestFrmValutazione)
#include "tst_FrmValutazione.moc"
