// The mark, the grade word and the name as the certificate prints them, without a screen.

#include "results/Grades.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestGrades : public QObject
{
    Q_OBJECT

private slots:
    void markAndGrade_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("prepared");
        QTest::addColumn<int>("voto");
        QTest::addColumn<QString>("valutazione");
        QTest::addColumn<bool>("printable");
        QTest::newRow("10 of 10") << 10 << 10 << 10 << u"OTTIMO"_s << true;
        // 19 of 20 is 9.5, and the mark drops the fraction: 9, which is still OTTIMO.
        QTest::newRow("19 of 20 rounds down") << 19 << 20 << 9 << u"OTTIMO"_s << true;
        QTest::newRow("17 of 20") << 17 << 20 << 8 << u"DISTINTO"_s << true;
        QTest::newRow("14 of 20") << 14 << 20 << 7 << u"BUONO"_s << true;
        QTest::newRow("13 of 20") << 13 << 20 << 6 << u"SUFFICIENTE"_s << true;
        // 11 of 20 is 5.5, so the mark is 5; it passes, but the word carries a warning.
        QTest::newRow("11 of 20") << 11 << 20 << 5 << u"SUFFICIENTE (!)"_s << true;
        // 9 of 20 is 4.5, so the mark is 4, which is below every graded mark and is not printable.
        QTest::newRow("9 of 20") << 9 << 20 << 4 << u"Non classificato"_s << false;
        QTest::newRow("0 of 20") << 0 << 20 << 0 << u"Non classificato"_s << false;
        // With nothing prepared the mark is 0 rather than a division by zero.
        QTest::newRow("0 prepared") << 0 << 0 << 0 << u"Non classificato"_s << false;
        // 20 of 21 is about 9.52, so the mark is 9.
        QTest::newRow("20 of 21") << 20 << 21 << 9 << u"OTTIMO"_s << true;
    }
    void markAndGrade()
    {
        QFETCH(int, correct);
        QFETCH(int, prepared);
        QFETCH(int, voto);
        QFETCH(QString, valutazione);
        QFETCH(bool, printable);
        QCOMPARE(markFor(int16_t(correct), int16_t(prepared)), int16_t(voto));
        QCOMPARE(gradeFor(int16_t(voto)), valutazione);
        // Printability is decided from the grade word, not from the mark.
        QCOMPARE(gradePrintable(valutazione), printable);
    }

    // The register records a grade's word; the word gives the grade back, with the shorter word
    // of a printed table and the colour of its cell. A word that is no grade is none.
    void gradeOfItsWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("shortWord");
        QTest::addColumn<bool>("printable");
        QTest::newRow("best") << u"OTTIMO"_s << true << u"OTTIMO"_s << true;
        QTest::newRow("sufficient, warned")
            << u"SUFFICIENTE (!)"_s << true << u"SUFF.(!)"_s << true;
        QTest::newRow("none") << u"Non classificato"_s << true << u"N.C."_s << false;
        // Lookup by word is case sensitive. A word that is no grade still counts as printable;
        // only the unclassified word is refused.
        QTest::newRow("other case") << u"ottimo"_s << false << QString() << true;
        QTest::newRow("empty") << QString() << false << QString() << true;
    }
    void gradeOfItsWord()
    {
        QFETCH(QString, word);
        QFETCH(bool, known);
        const std::optional<Grade> grade = gradeNamed(word);
        QCOMPARE(grade.has_value(), known);
        if (grade) {
            QCOMPARE(QString(grade->word), word);
            QTEST(QString(grade->shortWord), "shortWord");
        }
        // QTEST compares against the column of the same name in the data table.
        QTEST(gradePrintable(word), "printable");
    }

    // Every mark's grade is found again by its word, and each grade down from the best is
    // shown redder than the one above it: from green to red.
    void gradesFromGreenToRed()
    {
        // -256 is below any red-minus-green difference (at least -255), so the first grade passes
        // the strict check.
        int redness = -256;
        for (int voto = 10; voto >= 0; --voto) {
            const Grade &grade = gradeOfMark(int16_t(voto));
            const std::optional<Grade> named = gradeNamed(grade.word);
            QVERIFY(named);
            QCOMPARE(named->colour, grade.colour);
            QCOMPARE(QString(named->shortWord), QString(grade.shortWord));
            // The colour is packed as 0xRRGGBB; red minus green is used as the measure of redness.
            const int red = (grade.colour >> 16) & 0xFF;
            const int green = (grade.colour >> 8) & 0xFF;
            // Mark 9 shares OTTIMO with 10, and marks 3 to 0 share the unclassified grade with 4,
            // so their redness stays equal.
            if (voto == 9 || voto < 4)
                QCOMPARE(red - green, redness); // the same grade as the mark above
            else
                QVERIFY2(red - green > redness, qPrintable(gradeFor(int16_t(voto))));
            redness = red - green;
        }
        // The lowest grade must end up with more red than green.
        QVERIFY(redness > 0);
    }

    void normalName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normal");
        QTest::newRow("two words") << u"mario rossi"_s << u"Mario Rossi"_s;
        QTest::newRow("capitals inside words") << u"mARIO ROSSI"_s << u"Mario Rossi"_s;
        QTest::newRow("apostrophe") << u"d'angelo"_s << u"D'Angelo"_s;
        QTest::newRow("typographic apostrophe") << u"D’ANGELO"_s << u"D’Angelo"_s;
        QTest::newRow("hyphen") << u"ANNA-MARIA"_s << u"Anna-Maria"_s;
        // Blanks before, between and after the words are kept as typed.
        QTest::newRow("blanks around and between") << u"  de  luca "_s << u"  De  Luca "_s;
        QTest::newRow("one letter") << u"l"_s << u"L"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("accented") << u"èLENA òRSINI"_s << u"Èlena Òrsini"_s;
        // A digit does not start a new word, so the letter that follows it stays lower case.
        QTest::newRow("digits do not start a word") << u"mario2rossi"_s << u"Mario2rossi"_s;
    }
    void normalName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normal);
        // The scope prefix reaches the free function that the slot of the same name hides.
        QCOMPARE(::normalName(typed), normal);
    }
};

QTEST_GUILESS_MAIN(TestGrades)
#include "tst_grades.moc"
