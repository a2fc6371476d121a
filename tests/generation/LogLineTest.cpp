/*
 * Data-driven tests of the log-line helpers: the text forms of a number, the pad that right-aligns
 * a value in three columns, the dots that fill a line up to 38 characters, the time bookkeeping of
 * CalcolaTempi, and the assembly of a whole log line. Each _data function supplies rows of inputs
 * with their expected outputs, and its twin fetches one row and compares. The later tests chain
 * the helpers as a practice would: AllineaTreColonne writes the pads into Stato, CalcolaTempi
 * writes the times and puntini, and the closing parts read both. That is why the alignment and the
 * times run before a part is appended.
 */
#include "GenerationTest.h"

#include "generation/LogLine.h"

using namespace Qt::StringLiterals;

// Three forms per value. plain is the bare number. signLed puts a blank where a non-negative
// number has no minus sign. blank is a single blank below 10, negatives included, and empty from
// 10 up; the rows for 9 and 10 mark that boundary.
void TestGeneration::textForms_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("signLed");
    QTest::addColumn<QString>("blank");

    QTest::newRow("0") << 0 << "0"
                       << " 0"
                       << " ";
    QTest::newRow("9 gets the blank") << 9 << "9"
                                      << " 9"
                                      << " ";
    QTest::newRow("10 does not") << 10 << "10"
                                 << " 10"
                                 << "";
    QTest::newRow("98") << 98 << "98"
                        << " 98"
                        << "";
    QTest::newRow("218") << 218 << "218"
                         << " 218"
                         << "";
    // -3 keeps its minus sign in the sign-led form instead of gaining a blank, yet still gets the
    // blank below ten.
    QTest::newRow("negative") << -3 << "-3"
                              << "-3"
                              << " ";
}

void TestGeneration::textForms()
{
    QFETCH(int, value);
    QCOMPARE(plainText(value), FETCHED(QString, plain));
    QCOMPARE(signLedText(value), FETCHED(QString, signLed));
    QCOMPARE(blankBelowTen(value), FETCHED(QString, blank));
}

// The pad is the number of blanks that brings the trimmed text to three characters: '7' gets two,
// '12' one, '100' none. Blanks around the text do not count, so ' 8' still gets two. When the
// trimmed text is empty or longer than three, the pad passed in comes back unchanged.
void TestGeneration::threeColumnPad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pad");

    QTest::newRow("one digit") << "7"
                               << "  ";
    QTest::newRow("two digits") << "12"
                                << " ";
    QTest::newRow("three digits") << "100"
                                  << "";
    QTest::newRow("blank-led counts its digits only") << " 8"
                                                      << "  ";
    QTest::newRow("blanks around ignored") << " 12 "
                                           << " ";
    // Any character counts toward the three columns, not only digits.
    QTest::newRow("sign") << "<"
                          << "  ";
    QTest::newRow("empty keeps the old pad") << ""
                                             << "old";
    QTest::newRow("only blanks keep the old pad") << "   "
                                                  << "old";
    QTest::newRow("four characters keep the old pad") << "1234"
                                                      << "old";
}

void TestGeneration::threeColumnPad()
{
    QFETCH(QString, text);
    QFETCH(QString, pad);
    // 'old' is the previous pad the function falls back to. The :: prefix picks the free function
    // over this test slot of the same name.
    QCOMPARE(::threeColumnPad(text, QStringLiteral("old")), pad);
}

// AllineaTreColonne derives one pad for each text: the three operands, the correct answer and the
// pupil's answer.
void TestGeneration::allineaTreColonneSetsAllFivePads()
{
    Stato s;
    s.strNumero1 = u"5"_s;
    s.strNumero2 = u"12"_s;
    s.strNumero3 = u"100"_s;
    s.rispostaEsatta = u" 8"_s;
    // An empty pupil answer keeps its previous pad 'x', the same fallback threeColumnPad applies
    // to empty text.
    s.rispostaAlunno = u""_s;
    s.spazioAlunno = u"x"_s;
    AllineaTreColonne(s);
    QCOMPARE(s.spazio1, u"  "_s);
    QCOMPARE(s.spazio2, u" "_s);
    QCOMPARE(s.spazio3, u""_s);
    // ' 8' trims to one digit, so it gets two blanks like '5'.
    QCOMPARE(s.spazioEsatta, u"  "_s);
    QCOMPARE(s.spazioAlunno, u"x"_s);
}

// The dot count is 38 minus the line's length: 20 characters get 18 dots. At 38 or beyond there
// are none, rather than a negative count.
void TestGeneration::dotsTo38_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("dots");

    QTest::newRow("empty line") << 0 << 38;
    QTest::newRow("20 characters") << 20 << 18;
    QTest::newRow("37 characters") << 37 << 1;
    QTest::newRow("38 characters") << 38 << 0;
    QTest::newRow("longer") << 45 << 0;
}

void TestGeneration::dotsTo38()
{
    QFETCH(int, length);
    QFETCH(int, dots);
    // Only the line's length is measured, so its content is a run of 'a' of that length.
    QCOMPARE(::dotsTo38(QString(length, u'a')), QString(dots, u'.'));
}

// Times are seconds since midnight, and partial seconds are truncated: 36005.7 - 36000.0 gives 5.
// The partial caption matches testoParziale until 99 seconds, then shows '99'. The total caption
// shows '999' once the total reaches 999, while secondiTotali keeps the true sum, for example 990
// + 20 = 1010. spazioSecondi is a blank only when the partial seconds are below ten.
void TestGeneration::calcolaTempi_data()
{
    QTest::addColumn<float>("shown");
    QTest::addColumn<float>("answered");
    QTest::addColumn<int>("totalBefore");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("testoParziale");
    QTest::addColumn<QString>("partialCaption");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("totalCaption");
    QTest::addColumn<QString>("spazioSecondi");

    QTest::newRow("fractions dropped") << 36000.0f << 36005.7f << 0 << 5 << " 5"
                                       << " 5" << 5 << " 5"
                                       << " ";
    QTest::newRow("under a second") << 36000.0f << 36000.4f << 0 << 0 << " 0"
                                    << " 0" << 0 << " 0"
                                    << " ";
    QTest::newRow("10 s has no blank") << 36000.0f << 36010.0f << 20 << 10 << " 10"
                                       << " 10" << 30 << " 30"
                                       << "";
    QTest::newRow("98 s") << 36000.0f << 36098.9f << 0 << 98 << " 98"
                          << " 98" << 98 << " 98"
                          << "";
    QTest::newRow("99 s capped") << 36000.0f << 36099.0f << 0 << 99 << " 99"
                                 << "99" << 99 << " 99"
                                 << "";
    QTest::newRow("120 s capped") << 36000.0f << 36120.0f << 0 << 120 << " 120"
                                  << "99" << 120 << " 120"
                                  << "";
    QTest::newRow("total 998") << 36000.0f << 36018.0f << 980 << 18 << " 18"
                               << " 18" << 998 << " 998"
                               << "";
    QTest::newRow("total 999 capped") << 36000.0f << 36009.0f << 990 << 9 << " 9"
                                      << " 9" << 999 << "999"
                                      << " ";
    QTest::newRow("total past 999") << 36000.0f << 36020.0f << 990 << 20 << " 20"
                                    << " 20" << 1010 << "999"
                                    << "";
    // 86399.5 - 86390 = 9.5 gives 9 with no wrap, since the answer comes later the same day.
    QTest::newRow("just before midnight") << 86390.0f << 86399.5f << 0 << 9 << " 9"
                                          << " 9" << 9 << " 9"
                                          << " ";
    // The answer time 3.0 is earlier than the start, so the day wraps: (86400 - 86395.5) + 3 =
    // 7.5, truncated to 7, and the total goes from 100 to 107.
    QTest::newRow("across midnight") << 86395.5f << 3.0f << 100 << 7 << " 7"
                                     << " 7" << 107 << " 107"
                                     << " ";
}

void TestGeneration::calcolaTempi()
{
    QFETCH(float, shown);
    QFETCH(float, answered);
    Stato s;
    s.oraInizioEsercizio = shown;
    s.secondiTotali = FETCHED(int, totalBefore);
    // Practice 1 selects tempiTotali[1] as the slot that receives the sign-led total, as checked
    // below.
    s.numeroEsercitazione = 1;

    const TimeCaptions captions = CalcolaTempi(s, answered);
    QCOMPARE(s.oraFineEsercizio, answered);
    QCOMPARE(s.secondiParziali, FETCHED(int, seconds));
    QCOMPARE(s.testoParziale, FETCHED(QString, testoParziale));
    QCOMPARE(captions.partial, FETCHED(QString, partialCaption));
    QCOMPARE(s.secondiTotali, FETCHED(int, total));
    QCOMPARE(s.tempiTotali[1], signLedText(s.secondiTotali));
    QCOMPARE(captions.total, FETCHED(QString, totalCaption));
    QCOMPARE(s.spazioSecondi, FETCHED(QString, spazioSecondi));
    QCOMPARE(s.oraInizioEsercizio, shown); // the exercise's start stays for a later try
}

// CalcolaTempi also sets puntini from the length of the log entry registro[numOperazioni]: 20
// characters give 38 - 20 = 18 dots.
void TestGeneration::calcolaTempiDotsAndIndexGuard()
{
    Stato s;
    s.numeroEsercitazione = 1;
    s.registro[4] = QString(20, u'a');
    s.registro[90] = QString(30, u'a');
    s.numOperazioni = 4;
    CalcolaTempi(s, 1.0f);
    QCOMPARE(s.puntini, QString(18, u'.'));

    // Past the last entry the last one stands for the exercise.
    s.numOperazioni = 120;
    // The 8 dots come from registro[90], whose 30 characters leave 38 - 30.
    CalcolaTempi(s, 1.0f);
    QCOMPARE(s.puntini, QString(8, u'.'));

    // A practice number outside 0..5 leaves tempiTotali alone but still shows the total.
    s.numeroEsercitazione = 6;
    s.secondiTotali = 40;
    s.oraInizioEsercizio = 0.0f;
    // Starting at 0.0 and answering at 2.0 adds 2 seconds, so the caption reads 40 + 2 = 42.
    // tempiTotali[1] keeps the value written by the earlier calls under practice 1.
    const auto captions = CalcolaTempi(s, 2.0f);
    QCOMPARE(captions.total, u" 42"_s);
    QCOMPARE(s.tempiTotali[1], u" 2"_s);
}

// Lines are written with '·' for a blank, and blanks() turns each into a real blank. Each wrong
// try adds its answer right-aligned in three columns, followed by '* '. The closing part adds the
// answer the same way, then '°' when the screen showed it, the dots, and '(s.' with the seconds. A
// blank goes before the seconds only below ten, so '(s. 5)' and '(s.12)' end in the same column.
void TestGeneration::logLine_data()
{
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QStringList>("wrongTries");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("shownByScreen");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column"); // where "(s." starts, counted from 1

    // The 20-character exercise plus ' 18* ' makes 25 characters before the close, so 38 - 25 = 13
    // dots. The close ' 19  ', the dots and ' (s.' then put '(s.' at column 45.
    QTest::newRow("worked: 18 wrong, then 19 right in 5 s")
        << blanks(u"··7·+··12·=·.·····r."_s) << QStringList{u"18"_s} << u"19"_s << false << 5.3f
        << blanks(u"··7·+··12·=·.·····r.·18*··19··.............·(s.·5)"_s) << 45;
    QTest::newRow("right at once in 12 s")
        << blanks(u"·8·=·15·-·.·"_s) << QStringList{} << u"7"_s << false << 12.0f
        << blanks(u"·8·=·15·-·.·"_s
                  "··7··"
                  "..........................·(s.12)")
        << 45;
    QTest::newRow("sign right at once")
        << blanks(u"··5·+··12·.··17···r."_s) << QStringList{} << u"="_s << false << 3.0f
        << blanks(u"··5·+··12·.··17···r.··=··..................·(s.·3)"_s) << 45;
    QTest::newRow("help accepted after a wrong try")
        << blanks(u"··5·+··12·=·.·····r."_s) << QStringList{u"18"_s} << u"17"_s << true << 7.0f
        << blanks(u"··5·+··12·=·.·····r.·18*··17°··.............(s.·7)"_s) << 45;
    QTest::newRow("intervention after three wrong tries")
        << blanks(u"··5·+··12·=·.·····r."_s) << QStringList{u"18"_s, u"16"_s, u"1"_s} << u"17"_s
        << true << 9.0f << blanks(u"··5·+··12·=·.·····r.·18*··16*···1*··17°··...(s.·9)"_s) << 45;
    // Subtraction, multiplication and division keep a blank before the answer; the log
    // aligns it like any other, so the lines of a list line up.
    QTest::newRow("blank-led answer shown after help")
        << blanks(u"14·-··6·=·.·"_s) << QStringList{u"9"_s} << u" 8"_s << true << 7.0f
        << blanks(u"14·-··6·=·.···9*···8°··.....................(s.·7)"_s) << 45;
    QTest::newRow("blank-led answer of three characters shown")
        << blanks(u"·120·:··1·=·.·"_s) << QStringList{u"12"_s} << u" 120"_s << true << 3.0f
        << blanks(u"·120·:··1·=·.··12*·120°··...................(s.·3)"_s) << 45;
    // The exercise and four wrong tries already fill 40 characters, past 38. So no dots are added,
    // and '(s.' moves to column 47.
    QTest::newRow("line past 38 gets no dots")
        << blanks(u"··5·+··12·=·.·····r."_s) << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}
        << u"17"_s << false << 100.0f
        << blanks(u"··5·+··12·=·.·····r.··1*···2*···3*···4*··17···(s.100)"_s) << 47;
}

// Builds a whole log line as the practice does: the exercise, the wrong tries, then the
// closing part, each after the alignment step and the closing part after the times.
void TestGeneration::logLine()
{
    QFETCH(QStringList, wrongTries);
    QFETCH(QString, answer);
    QFETCH(bool, shownByScreen);
    QFETCH(QString, line);

    Stato s;
    // With numOperazioni at 1, registro[1] is the entry CalcolaTempi measures for the dots.
    s.numOperazioni = 1;
    s.numeroEsercitazione = 1;
    s.registro[1] = FETCHED(QString, exercise);
    s.rispostaEsatta = answer;
    s.oraInizioEsercizio = 36000.0f;
    // Each wrong try is aligned first, so wrongTryPart reads the pad computed for that answer.
    for (const QString &wrong : wrongTries) {
        s.rispostaAlunno = wrong;
        AllineaTreColonne(s);
        s.registro[1] += wrongTryPart(s, QStringLiteral("* "));
    }
    // When the screen shows the answer, the pupil's last answer stays the last wrong try.
    // Otherwise the right answer becomes the pupil's.
    if (!shownByScreen)
        s.rispostaAlunno = answer;
    AllineaTreColonne(s);
    // The times run before the closing part is appended, so the dots count the line without that
    // part. This is why a 25-character line is followed by 13 dots.
    CalcolaTempi(s, 36000.0f + FETCHED(float, seconds));
    s.registro[1] += shownByScreen ? shownClosingPart(s) : correctClosingPart(s);

    QCOMPARE(s.registro[1], line);
    // indexOf counts from 0, hence the +1 to match the column counted from 1.
    QCOMPARE(s.registro[1].indexOf(u"(s.") + 1, FETCHED(int, column));
}
