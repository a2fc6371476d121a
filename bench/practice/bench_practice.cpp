// A whole practice of 20 exercises played on the practice screen by mouse presses, with the
// real random source: the cost of one exercise from "Avanti" to its judged answer.

#include "QtBenchmarkMain.h"
#include "ScreenWiring.h"
#include "support/Controls.h"
#include "support/Fakes.h"
#include "support/PrinterRecorder.h"
#include "support/SoundRecorder.h"

#include "core/Choices.h"
#include "interfaces/RandomSource.h"
#include "interfaces/TextFiles.h"
#include "platform/MersenneRandom.h"
#include "screens/common/Program.h"
#include "screens/common/PushOptionButton.h"
#include "screens/practice/FrmOperativo.h"
#include "system/FolderFiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// Twenty exercises make one practice: BM_WholePractice expects numOperazioni to reach this count,
// and BM_OneExercise starts over after this many.
constexpr int kExercises = 20;

// Member order matters because each service is built before what takes it: the clock before the
// random source made from it, the temporary folder before the files rooted in it, and all of them
// before program, which receives them through Services.
struct BenchProgram
{
    FakeClock clock;
    MersenneRandom random{clock};
    PrinterRecorder printer;
    MessageRecorder messages;
    SoundRecorder sound;
    QTemporaryDir dir;
    FolderFiles files{dir.path()};
    Program program{Services{clock, random, printer, messages, files, sound},
                    QStringLiteral("operazioni"), makeScreen};

    BenchProgram()
    {
        // All four operations, every pattern, numbers 1 to 30.
        Stato &s = program.stato();
        s.tipoOperazioni = 7;
        s.nomeOperazione = QStringLiteral("operazioni");
        chooseObjective(s, 5);
        chooseLevel(s, 0);
    }
};

// How the pupil finishes an exercise.
enum class Way { Right, HelpAccepted, Intervention };

// Presses the practice screen's buttons as a pupil would, finding them once by object name and
// reading the expected answer from the program's state before each exercise.
class Pupil
{
public:
    Pupil(BenchProgram &p, FrmOperativo *screen, bool paint)
        : p_(p)
        , f_(screen)
        , paint_(paint)
    {
        // The digit row is Option1(0) to Option1(14) and the sign row Option5(0) to Option5(5);
        // answer() and avanti() pick from these arrays by fixed index.
        for (int i = 0; i < 15; ++i)
            digits_[i] = button(QStringLiteral("Option1(%1)").arg(i));
        for (int i = 0; i < 6; ++i)
            signs_[i] = button(QStringLiteral("Option5(%1)").arg(i));
        no_ = button(QStringLiteral("Option3(0)"));
        yes_ = button(QStringLiteral("Option3(1)"));
        ok_ = button(QStringLiteral("optOK"));
    }

    // Plays the exercise on screen; false when the screen did not behave as expected.
    bool play(Way way)
    {
        const bool sign = p_.program.stato().caso >= 7;
        const QString right = p_.program.stato().rispostaEsatta.trimmed();
        // A wrong answer is built from the right one: with signs "=" becomes "<" and anything else
        // "=", with digits a 1 is appended, so "12" becomes "121".
        const QString wrong
            = sign ? (right == u'=' ? QStringLiteral("<") : QStringLiteral("=")) : right + u'1';
        switch (way) {
        case Way::Right:
            answer(right, sign);
            break;
        case Way::HelpAccepted:
            answer(wrong, sign);
            press(yes_);
            break;
        case Way::Intervention:
            for (int n = 0; n < 3; ++n) {
                answer(wrong, sign);
                press(no_);
            }
            press(ok_);
            break;
        }
        p_.clock.now += 4.5f;
        // Success means the log line at index numOperazioni ends with ')'; numOperazioni is also
        // the count BM_WholePractice compares with kExercises at the end.
        return p_.program.stato().registro[p_.program.stato().numOperazioni].endsWith(u')');
    }

    void avanti()
    {
        const bool sign = p_.program.stato().caso >= 7;
        // Index 4 of the sign row or index 12 of the digit row, chosen by the same caso test as
        // play().
        press(sign ? signs_[4] : digits_[12]);
    }

private:
    PushOptionButton *button(const QString &name) { return ::button(f_, name); }

    // With paint on, pending events, paints among them, are handled after every click, so the
    // measured time includes drawing the screen.
    void press(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        if (paint_)
            QCoreApplication::processEvents();
    }

    // Each character presses its own button ('=' 0, '<' 1, '>' 2 on the sign row, the digit's
    // value on the digit row, so "37" presses 3 then 7), then index 3 or 11 of the same row closes
    // the answer.
    void answer(const QString &text, bool sign)
    {
        for (const QChar c : text)
            press(sign ? signs_[QStringLiteral("=<>").indexOf(c)] : digits_[c.digitValue()]);
        press(sign ? signs_[3] : digits_[11]);
    }

    BenchProgram &p_;
    FrmOperativo *f_;
    bool paint_;
    std::array<PushOptionButton *, 15> digits_{};
    std::array<PushOptionButton *, 6> signs_{};
    PushOptionButton *no_ = nullptr;
    PushOptionButton *yes_ = nullptr;
    PushOptionButton *ok_ = nullptr;
};

// One right answer in two, a help accepted in four, the rest refused until the intervention.
Way wayOf(int exercise)
{
    // Over 20 exercises the even ones are right (10), 1, 5, 9, 13 and 17 accept help (5), and 3,
    // 7, 11, 15 and 19 reach the intervention (5).
    if (exercise % 2 == 0)
        return Way::Right;
    return exercise % 4 == 1 ? Way::HelpAccepted : Way::Intervention;
}

// Opens the screen, plays the 20 exercises up to the end panel, and leaves.
void BM_WholePractice(benchmark::State &state)
{
    const bool paint = state.range(0) != 0;
    BenchProgram p;
    for (auto _ : state) {
        // A fresh screen each iteration, so its building and first showing are timed together with
        // the 20 exercises.
        auto *f = p.program.showForm<FrmOperativo>();
        if (!f || !QTest::qWaitForWindowExposed(f)) {
            state.SkipWithError("the practice screen did not open");
            return;
        }
        QCoreApplication::processEvents();
        Pupil pupil(p, f, paint);
        for (int i = 0; i < kExercises; ++i) {
            // The screen opens on its first exercise, so avanti is pressed only between exercises.
            if (i > 0)
                pupil.avanti();
            if (!pupil.play(wayOf(i))) {
                state.SkipWithError("an exercise was not logged as finished");
                return;
            }
        }
        if (p.program.stato().numOperazioni != kExercises) {
            state.SkipWithError("the practice did not reach its end");
            return;
        }
        p.program.unload(f);
        // Deferred deletions left by the unload are carried out now, inside the iteration, instead
        // of piling up across iterations.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // kIsIterationInvariantRate makes the value 20 times the iterations divided by the time;
    // kInvert turns that into time per exercise.
    state.counters["exercise"] = benchmark::Counter(
        kExercises, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholePractice)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The steady state: one exercise after another on an open screen, "Ricomincia" after each 20.
void BM_OneExercise(benchmark::State &state)
{
    const bool paint = state.range(0) != 0;
    BenchProgram p;
    auto *f = p.program.showForm<FrmOperativo>();
    if (!f || !QTest::qWaitForWindowExposed(f)) {
        state.SkipWithError("the practice screen did not open");
        return;
    }
    QCoreApplication::processEvents();
    Pupil pupil(p, f, paint);
    // Clicked in place of avanti after the twentieth exercise, while the way of playing starts
    // again from wayOf(0).
    auto *ricomincia = button(f, QStringLiteral("Option4(1)"));
    int exercise = 0;
    for (auto _ : state) {
        if (!pupil.play(wayOf(exercise))) {
            state.SkipWithError("an exercise was not logged as finished");
            return;
        }
        if (++exercise == kExercises) {
            exercise = 0;
            QTest::mouseClick(ricomincia, Qt::LeftButton);
        } else {
            pupil.avanti();
        }
    }
}
BENCHMARK(BM_OneExercise)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarksWithWidgets(argc, argv);
}
