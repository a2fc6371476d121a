// What is read aloud and what a screen reader gets: Italian number words with their traps, and
// the sentence of every pattern of every operation, built by the real builder under each
// objective. The expected texts are written out by hand.

#include "support/Fakes.h"

#include "core/Choices.h"
#include "generation/ExerciseBuilder.h"
#include "speech/NumberWords.h"
#include "speech/Sentences.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers Operazione with Qt's meta-type system, which QTest::addColumn<Operazione> and QFETCH
// need to carry the operation through the rows of exercise_data.
Q_DECLARE_METATYPE(Operazione)

namespace {

// An exercise as a pupil gets it: the objective and level chosen as on the start screen, the
// operands and the pattern drawn by the builder from scripted fractions.
ExerciseLine drawn(Operazione operation, int objective, int level, int a, int b, int caso)
{
    // A fresh state, script and builder for every call, so no objective, level or unused scripted
    // draw carries over from one row to the next.
    Stato s;
    ScriptedRandom random;
    ExerciseBuilder builder(s, random);
    // The operation's integer value must be 0 to 3; in that order the four operations set
    // tipoOperazioni to 1, 2, 4 and 5.
    static const int16_t setOf[] = {1, 2, 4, 5};
    s.tipoOperazioni = setOf[int(operation)];
    s.numOperazioni = 1;
    // The rows number objectives and levels from 1, as the start screen shows them, while these
    // calls take zero-based indices; the draws below read numMin, numMax, casoMin and casoMax from
    // the state as these calls leave it.
    chooseObjective(s, objective - 1);
    chooseLevel(s, level - 1);
    if (operation == Operazione::Addizione) {
        // The addition draws from its own rows: 1..20 at level 1, 20..109 at level 4.
        const int k = level == 1 ? 20 : 90;
        const int base = level == 1 ? 1 : 20;
        // Each then() scripts one draw out of k values starting at base; at level 1 the addends 12
        // and 7 lie in 1..20, and at level 4 the addends 23 and 58 lie in 20..109.
        random.then(a, k, base).then(b, k, base);
    } else {
        // The other operations draw from the level's range numMin..numMax, whose count of values
        // is numMax - numMin + 1; for a range of 60..99 that is 40.
        const int k = s.numMax - s.numMin + 1;
        random.then(a, k, s.numMin).then(b, k, s.numMin);
    }
    // The pattern is scripted last, after both operands, and drawn from the objective's
    // casoMin..casoMax, so a row's objective must offer the pattern it names.
    random.then(caso, s.casoMax - s.casoMin + 1, s.casoMin);
    const std::optional<ExerciseLine> line = builder.ProponiEsercizio();
    // qFatal stops the whole run rather than failing one row: a missing line, a script used up by
    // extra draws or another pattern would mean the expected texts describe a different exercise.
    if (!line || random.exhausted || line->caso != caso)
        qFatal("the scripted exercise was not drawn as meant");
    return *line;
}

} // namespace

class TestSentences : public QObject
{
    Q_OBJECT

private slots:
    void numberWords_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("words");
        const auto row = [](int value, const char *words) {
            // Each row is named by its value, so a failing row reports the number whose words were
            // wrong.
            QTest::addRow("%d", value) << value << QString::fromUtf8(words);
        };
        row(0, "zero");
        row(1, "uno");
        row(3, "tre");
        row(8, "otto");
        row(10, "dieci");
        row(11, "undici");
        row(13, "tredici");
        row(16, "sedici");
        row(17, "diciassette");
        row(18, "diciotto");
        row(19, "diciannove");
        row(20, "venti");
        // 21 drops the final vowel of venti before uno, as 28 does before otto; 23 takes the
        // accent on its final tré.
        row(21, "ventuno");
        row(23, "ventitré");
        row(28, "ventotto");
        row(30, "trenta");
        row(31, "trentuno");
        row(33, "trentatré");
        row(38, "trentotto");
        row(40, "quaranta");
        row(50, "cinquanta");
        row(67, "sessantasette");
        row(71, "settantuno");
        row(80, "ottanta");
        row(88, "ottantotto");
        row(91, "novantuno");
        row(99, "novantanove");
        row(100, "cento");
        // Before uno the o of cento stays, while before otto (108) and ottanta (180) it goes.
        row(101, "centouno");
        row(103, "centotré");
        row(108, "centotto");
        row(110, "centodieci");
        row(111, "centoundici");
        row(118, "centodiciotto");
        row(121, "centoventuno");
        row(180, "centottanta");
        row(188, "centottantotto");
        row(200, "duecento");
        row(208, "duecentotto");
        row(218, "duecentodiciotto");
        row(280, "duecentottanta");
        row(333, "trecentotrentatré");
        row(800, "ottocento");
        row(888, "ottocentottantotto");
        row(999, "novecentonovantanove");
        row(1000, "mille");
        // Mille keeps its vowel before uno and otto, unlike venti and cento.
        row(1001, "milleuno");
        row(1003, "milletré");
        row(1008, "milleotto");
        row(1021, "milleventuno");
        row(1100, "millecento");
        row(1234, "milleduecentotrentaquattro");
        row(1800, "milleottocento");
        // From 2000 the thousands take mila, with the same words as below a thousand in front of
        // it.
        row(2000, "duemila");
        row(2001, "duemilauno");
        row(3003, "tremilatré");
        row(3333, "tremilatrecentotrentatré");
        row(8000, "ottomila");
        row(8888, "ottomilaottocentottantotto");
        row(9801, "novemilaottocentouno");
        row(9999, "novemilanovecentonovantanove");
        row(10000, "diecimila");
        // Before mila, 21 keeps ventuno whole and 23 loses its accent, since tré is accented only
        // at the very end of the word.
        row(21000, "ventunomila");
        row(23000, "ventitremila");
        row(28008, "ventottomilaotto");
        row(100000, "centomila");
        row(101000, "centounomila");
        // The largest value spelled out here: 999 thousands followed by 999.
        row(999999, "novecentonovantanovemilanovecentonovantanove");
        // A negative number is meno followed by the words of its magnitude.
        row(-3, "meno tre");
        row(-21, "meno ventuno");
        // Past what any screen shows, the digits are left to the voice.
        row(1000000, "1000000");
        // A negative value past the range keeps its minus sign among the digits.
        row(-1000000, "-1000000");
    }
    void numberWords()
    {
        QFETCH(int, value);
        QFETCH(QString, words);
        QCOMPARE(speech::numberWords(value), words);
    }

    // Captions as the labels show them: plain, blank-led, padded; and what is not a number.
    void spokenCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("isNumber");
        QTest::newRow("plain") << u"12"_s << u"dodici"_s << true;
        QTest::newRow("blank-led") << u" 12"_s << u"dodici"_s << true;
        QTest::newRow("padded to three") << u"  7"_s << u"sette"_s << true;
        QTest::newRow("blanks after") << u" 99 "_s << u"novantanove"_s << true;
        QTest::newRow("minus") << u"-3"_s << u"meno tre"_s << true;
        // An empty caption gives an empty string and no number.
        QTest::newRow("empty") << QString() << QString() << false;
        QTest::newRow("answer box") << u"?"_s << u"?"_s << false;
        // Two numbers, a lone minus, a plus sign and a value beyond int are not numbers, and each
        // is handed back unchanged for the voice to read.
        QTest::newRow("two numbers") << u"1 2"_s << u"1 2"_s << false;
        QTest::newRow("a lone minus") << u"-"_s << u"-"_s << false;
        QTest::newRow("a sign") << u"+5"_s << u"+5"_s << false;
        QTest::newRow("too long for an int") << u"99999999999"_s << u"99999999999"_s << false;
    }
    void spokenCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, said);
        QFETCH(bool, isNumber);
        // spokenNumber gives the words of the caption's number once its blanks are trimmed, or the
        // caption itself when it holds no single integer; captionNumber has a value in the first
        // case only, as each row's isNumber checks.
        QCOMPARE(speech::spokenNumber(caption), said);
        QCOMPARE(speech::captionNumber(caption).has_value(), isNumber);
    }

    void signWords_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("words");
        QTest::newRow("+") << u"+"_s << u"più"_s;
        QTest::newRow("-") << u"-"_s << u"meno"_s;
        QTest::newRow("x") << u"x"_s << u"per"_s;
        QTest::newRow(":") << u":"_s << u"diviso"_s;
        QTest::newRow("=") << u"="_s << u"uguale"_s;
        QTest::newRow("<") << u"<"_s << u"minore di"_s;
        QTest::newRow(">") << u">"_s << u"maggiore di"_s;
        // Blanks around the sign are trimmed before it is looked up.
        QTest::newRow("with blanks") << u" > "_s << u"maggiore di"_s;
        // A digit or the answer box is not a sign and gives an empty string, not the text back.
        QTest::newRow("a digit") << u"7"_s << QString();
        QTest::newRow("answer box") << u"?"_s << QString();
    }
    void signWords()
    {
        QFETCH(QString, sign);
        QFETCH(QString, words);
        QCOMPARE(speech::signWords(sign), words);
    }

    // Every pattern of every operation, each under an objective that offers it (all six
    // objectives occur). Numbers chosen for the words' traps: ventitré, ventotto, novantuno,
    // sessantatré, cento.
    void exercise_data()
    {
        QTest::addColumn<Operazione>("operation");
        QTest::addColumn<int>("objective");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("accessible");
        QTest::addColumn<QString>("answer");
        const auto row
            = [](const char *name, Operazione op, int objective, int level, int a, int b, int caso,
                 const char *spoken, const char *accessible, const char *answer) {
                  // Turns the UTF-8 literals, which hold accented words such as più and ventitré,
                  // into QString and adds one row with all nine columns in the order declared
                  // above.
                  QTest::newRow(name)
                      << op << objective << level << a << b << caso << QString::fromUtf8(spoken)
                      << QString::fromUtf8(accessible) << QString::fromUtf8(answer);
              };
        constexpr Operazione add = Operazione::Addizione, sub = Operazione::Sottrazione,
                             mul = Operazione::Moltiplicazione, div = Operazione::Divisione;
        // The answer sentence of every sign pattern, 7 to 12, names the sign that makes the line
        // true.
        const char *const equal = "Il segno giusto è uguale.";
        const char *const less = "Il segno giusto è minore di.";
        const char *const more = "Il segno giusto è maggiore di.";

        // 12 + 7 = 19, and 23 + 58 = 81 for the signs.
        row("add 1: 12 + 7 = ?", add, 1, 1, 12, 7, 1, "dodici più sette fa quanto?",
            "12 più 7 uguale quanto", "La risposta giusta è diciannove.");
        // Objective 2 offers only patterns 2 and 3, so the missing-addend rows run under it, while
        // patterns 4 to 6 run under objective 4.
        row("add 2: ? + 7 = 19", add, 2, 1, 12, 7, 2, "quanto più sette fa diciannove?",
            "quanto più 7 uguale 19", "La risposta giusta è dodici.");
        row("add 3: 12 + ? = 19", add, 2, 1, 12, 7, 3, "dodici più quanto fa diciannove?",
            "12 più quanto uguale 19", "La risposta giusta è sette.");
        row("add 4: ? = 12 + 7", add, 4, 1, 12, 7, 4, "quanto fa dodici più sette?",
            "quanto uguale 12 più 7", "La risposta giusta è diciannove.");
        row("add 5: 19 = ? + 7", add, 4, 1, 12, 7, 5, "diciannove è uguale a quanto più sette?",
            "19 uguale quanto più 7", "La risposta giusta è dodici.");
        row("add 6: 19 = 7 + ?", add, 4, 1, 12, 7, 6, "diciannove è uguale a sette più quanto?",
            "19 uguale 7 più quanto", "La risposta giusta è dodici.");
        // The sign patterns run at level 4, whose addition range 20..109 holds 23 and 58; 23 + 58
        // = 81 is set against 81 in pattern 7, 80 in pattern 8 and 82 in pattern 9, giving uguale,
        // maggiore di and minore di.
        row("add 7: 23 + 58 ? 81", add, 5, 4, 23, 58, 7,
            "ventitré più cinquantotto ... ottantuno: quale segno?", "23 più 58 quale segno 81",
            equal);
        row("add 8: 23 + 58 ? 80", add, 5, 4, 23, 58, 8,
            "ventitré più cinquantotto ... ottanta: quale segno?", "23 più 58 quale segno 80",
            more);
        row("add 9: 23 + 58 ? 82", add, 5, 4, 23, 58, 9,
            "ventitré più cinquantotto ... ottantadue: quale segno?", "23 più 58 quale segno 82",
            less);
        // Patterns 10 to 12 put the lone number first: 82 > 81 gives maggiore di, and pattern 12
        // also swaps the addends, 80 < 58 + 23.
        row("add 10: 81 ? 23 + 58", add, 5, 4, 23, 58, 10,
            "ottantuno ... ventitré più cinquantotto: quale segno?", "81 quale segno 23 più 58",
            equal);
        row("add 11: 82 ? 23 + 58", add, 5, 4, 23, 58, 11,
            "ottantadue ... ventitré più cinquantotto: quale segno?", "82 quale segno 23 più 58",
            more);
        row("add 12: 80 ? 58 + 23", add, 5, 4, 23, 58, 12,
            "ottanta ... cinquantotto più ventitré: quale segno?", "80 quale segno 58 più 23",
            less);

        // 91 - 63 = 28.
        row("sub 1: 91 - 63 = ?", sub, 3, 4, 91, 63, 1, "novantuno meno sessantatré fa quanto?",
            "91 meno 63 uguale quanto", "La risposta giusta è ventotto.");
        // Pattern 2 asks for the minuend: 91 - 28 = 63, with the difference 28 now shown where the
        // subtrahend stood.
        row("sub 2: ? - 28 = 63", sub, 3, 4, 91, 63, 2, "quanto meno ventotto fa sessantatré?",
            "quanto meno 28 uguale 63", "La risposta giusta è novantuno.");
        row("sub 3: 91 - ? = 28", sub, 3, 4, 91, 63, 3, "novantuno meno quanto fa ventotto?",
            "91 meno quanto uguale 28", "La risposta giusta è sessantatré.");
        row("sub 4: ? = 91 - 63", sub, 6, 4, 91, 63, 4, "quanto fa novantuno meno sessantatré?",
            "quanto uguale 91 meno 63", "La risposta giusta è ventotto.");
        row("sub 5: 28 = ? - 63", sub, 6, 4, 91, 63, 5,
            "ventotto è uguale a quanto meno sessantatré?", "28 uguale quanto meno 63",
            "La risposta giusta è novantuno.");
        row("sub 6: 28 = 91 - ?", sub, 6, 4, 91, 63, 6,
            "ventotto è uguale a novantuno meno quanto?", "28 uguale 91 meno quanto",
            "La risposta giusta è sessantatré.");
        row("sub 7: 91 - 28 ? 63", sub, 6, 4, 91, 63, 7,
            "novantuno meno ventotto ... sessantatré: quale segno?", "91 meno 28 quale segno 63",
            equal);
        // The shown subtrahend moves by one: 91 - 29 = 62 < 63 is minore di, and in pattern 9, 91
        // - 27 = 64 > 63 is maggiore di.
        row("sub 8: 91 - 29 ? 63", sub, 6, 4, 91, 63, 8,
            "novantuno meno ventinove ... sessantatré: quale segno?", "91 meno 29 quale segno 63",
            less);
        row("sub 9: 91 - 27 ? 63", sub, 6, 4, 91, 63, 9,
            "novantuno meno ventisette ... sessantatré: quale segno?", "91 meno 27 quale segno 63",
            more);
        row("sub 10: 28 ? 91 - 63", sub, 6, 4, 91, 63, 10,
            "ventotto ... novantuno meno sessantatré: quale segno?", "28 quale segno 91 meno 63",
            equal);
        // Here the lone number moves instead: 29 > 28 and, in pattern 12, 27 < 28.
        row("sub 11: 29 ? 91 - 63", sub, 6, 4, 91, 63, 11,
            "ventinove ... novantuno meno sessantatré: quale segno?", "29 quale segno 91 meno 63",
            more);
        row("sub 12: 27 ? 91 - 63", sub, 6, 4, 91, 63, 12,
            "ventisette ... novantuno meno sessantatré: quale segno?", "27 quale segno 91 meno 63",
            less);
        // At level 1, 9 - 8 = 1 and pattern 12 shows one less, so zero reaches the sentence as a
        // word.
        row("sub 12 at zero: 0 ? 9 - 8", sub, 5, 1, 9, 8, 12,
            "zero ... nove meno otto: quale segno?", "0 quale segno 9 meno 8", less);

        // 3 x 33 = 99: a blank-led product (2) and factor (6), and 100 in pattern 11.
        row("mul 1: 3 x 33 = ?", mul, 4, 4, 3, 33, 1, "tre per trentatré fa quanto?",
            "3 per 33 uguale quanto", "La risposta giusta è novantanove.");
        row("mul 2: ? x 3 = 99", mul, 4, 4, 3, 33, 2, "quanto per tre fa novantanove?",
            "quanto per 3 uguale 99", "La risposta giusta è trentatré.");
        row("mul 3: 3 x ? = 99", mul, 4, 4, 3, 33, 3, "tre per quanto fa novantanove?",
            "3 per quanto uguale 99", "La risposta giusta è trentatré.");
        row("mul 4: 99 = ? x 33", mul, 4, 4, 3, 33, 4,
            "novantanove è uguale a quanto per trentatré?", "99 uguale quanto per 33",
            "La risposta giusta è tre.");
        row("mul 5: 99 = 33 x ?", mul, 4, 4, 3, 33, 5,
            "novantanove è uguale a trentatré per quanto?", "99 uguale 33 per quanto",
            "La risposta giusta è tre.");
        row("mul 6: ? = 3 x 33", mul, 4, 4, 3, 33, 6, "quanto fa tre per trentatré?",
            "quanto uguale 3 per 33", "La risposta giusta è novantanove.");
        row("mul 7: 3 x 33 ? 99", mul, 5, 4, 3, 33, 7,
            "tre per trentatré ... novantanove: quale segno?", "3 per 33 quale segno 99", equal);
        row("mul 8: 3 x 33 ? 98", mul, 5, 4, 3, 33, 8,
            "tre per trentatré ... novantotto: quale segno?", "3 per 33 quale segno 98", more);
        // Pattern 9 lowers the first factor by one: 2 x 33 = 66 < 99.
        row("mul 9: 2 x 33 ? 99", mul, 5, 4, 3, 33, 9,
            "due per trentatré ... novantanove: quale segno?", "2 per 33 quale segno 99", less);
        row("mul 10: 99 ? 3 x 33", mul, 5, 4, 3, 33, 10,
            "novantanove ... tre per trentatré: quale segno?", "99 quale segno 3 per 33", equal);
        // Pattern 11 shows one more than the product and swaps the factors, so 100 is read as
        // cento.
        row("mul 11: 100 ? 33 x 3", mul, 5, 4, 3, 33, 11,
            "cento ... trentatré per tre: quale segno?", "100 quale segno 33 per 3", more);
        row("mul 12: 98 ? 3 x 33", mul, 5, 4, 3, 33, 12,
            "novantotto ... tre per trentatré: quale segno?", "98 quale segno 3 per 33", less);
        row("mul 10: 26 ? 13 x 2", mul, 5, 1, 13, 2, 10,
            "ventisei ... tredici per due: quale segno?", "26 quale segno 13 per 2", equal);

        // 28 : 4 = 7.
        row("div 1: 28 : 4 = ?", div, 6, 1, 7, 4, 1, "ventotto diviso quattro fa quanto?",
            "28 diviso 4 uguale quanto", "La risposta giusta è sette.");
        // For division the drawn a and b are the quotient 7 and the divisor 4, and the dividend
        // shown is their product 28; pattern 2 divides by 7 and asks for 28.
        row("div 2: ? : 7 = 4", div, 6, 1, 7, 4, 2, "quanto diviso sette fa quattro?",
            "quanto diviso 7 uguale 4", "La risposta giusta è ventotto.");
        row("div 3: 28 : ? = 4", div, 6, 1, 7, 4, 3, "ventotto diviso quanto fa quattro?",
            "28 diviso quanto uguale 4", "La risposta giusta è sette.");
        row("div 4: ? = 28 : 4", div, 6, 1, 7, 4, 4, "quanto fa ventotto diviso quattro?",
            "quanto uguale 28 diviso 4", "La risposta giusta è sette.");
        // Objective 4 offers patterns 1 to 6; with 3 and 9 drawn the line reads 27 : 9.
        row("div 4: ? = 27 : 9", div, 4, 1, 3, 9, 4, "quanto fa ventisette diviso nove?",
            "quanto uguale 27 diviso 9", "La risposta giusta è tre.");
        row("div 5: 7 = ? : 4", div, 6, 1, 7, 4, 5, "sette è uguale a quanto diviso quattro?",
            "7 uguale quanto diviso 4", "La risposta giusta è ventotto.");
        row("div 6: 7 = 28 : ?", div, 6, 1, 7, 4, 6, "sette è uguale a ventotto diviso quanto?",
            "7 uguale 28 diviso quanto", "La risposta giusta è quattro.");
        row("div 7: 28 : 7 ? 4", div, 6, 1, 7, 4, 7,
            "ventotto diviso sette ... quattro: quale segno?", "28 diviso 7 quale segno 4", equal);
        // Pattern 8 shows one less than the quotient, 4 > 3, and pattern 9 one more, 4 < 5.
        row("div 8: 28 : 7 ? 3", div, 6, 1, 7, 4, 8, "ventotto diviso sette ... tre: quale segno?",
            "28 diviso 7 quale segno 3", more);
        row("div 9: 28 : 7 ? 5", div, 6, 1, 7, 4, 9,
            "ventotto diviso sette ... cinque: quale segno?", "28 diviso 7 quale segno 5", less);
        row("div 10: 7 ? 28 : 4", div, 6, 1, 7, 4, 10,
            "sette ... ventotto diviso quattro: quale segno?", "7 quale segno 28 diviso 4", equal);
        row("div 11: 8 ? 28 : 4", div, 6, 1, 7, 4, 11,
            "otto ... ventotto diviso quattro: quale segno?", "8 quale segno 28 diviso 4", more);
        row("div 12: 6 ? 28 : 4", div, 6, 1, 7, 4, 12,
            "sei ... ventotto diviso quattro: quale segno?", "6 quale segno 28 diviso 4", less);
    }
    void exercise()
    {
        QFETCH(Operazione, operation);
        QFETCH(int, objective);
        QFETCH(int, level);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, caso);
        QFETCH(QString, spoken);
        QFETCH(QString, accessible);
        QFETCH(QString, answer);
        const ExerciseLine line = drawn(operation, objective, level, a, b, caso);
        // One line gives three texts: the spoken one spells every number and reads the boxes as
        // quanto or quale segno, the accessible one keeps the digits with the sign words, and the
        // answer names the right number or sign.
        QCOMPARE(speech::spokenExercise(line), spoken);
        QCOMPARE(speech::accessibleExercise(line), accessible);
        QCOMPARE(speech::spokenAnswer(line), answer);
    }

    // The one line follows the answer box: the pupil's digits or sign in place of the question.
    void accessibleLineWithTheAnswer_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("accessible");
        // Pattern 3 is 12 + ? = 19, and the typed digits stand in the box's place.
        QTest::newRow("digits typed") << 3 << u"7"_s << u"12 più 7 uguale 19"_s;
        // The box text is read as typed even when it is not the answer, here 1234 for ? = 12 + 7.
        QTest::newRow("four digits") << 4 << u"1234"_s << u"1234 uguale 12 più 7"_s;
        // A box showing ? again is read as quanto, as with nothing typed.
        QTest::newRow("box back to ?") << 3 << u"?"_s << u"12 più quanto uguale 19"_s;
        // Pattern 10 is 19 ? 12 + 7, and a chosen sign is read by its words.
        QTest::newRow("sign chosen") << 10 << u"<"_s << u"19 minore di 12 più 7"_s;
        QTest::newRow("equals chosen") << 7 << u"="_s << u"12 più 7 uguale 19"_s;
    }
    void accessibleLineWithTheAnswer()
    {
        QFETCH(int, caso);
        QFETCH(QString, box);
        QFETCH(QString, accessible);
        // Objective 6 offers all twelve patterns, so each row's caso can be drawn with 12 and 7 at
        // level 1.
        const ExerciseLine line = drawn(Operazione::Addizione, 6, 1, 12, 7, caso);
        QCOMPARE(speech::accessibleExercise(line, box), accessible);
    }

    // A line the builder did not fill (an objective range outside 1..12) says nothing.
    void unfilledLineSaysNothing()
    {
        ExerciseLine line;
        // Pattern 13 is past the twelve the builder fills, so even with a number left in the first
        // caption all three texts are empty.
        line.caso = 13;
        line.LblNumero1 = u"12"_s; // left over, not shown
        QVERIFY(speech::spokenExercise(line).isEmpty());
        QVERIFY(speech::accessibleExercise(line).isEmpty());
        QVERIFY(speech::spokenAnswer(line).isEmpty());
    }

    void screenTexts()
    {
        QCOMPARE(speech::spokenRight(), u"Esatto!"_s);
        QCOMPARE(speech::spokenWrong(), u"Errato."_s);
        QCOMPARE(speech::spokenHelpOffer(), u"Ti aiuto?"_s);
        QCOMPARE(speech::spokenIntervention(), u"Ora intervengo io."_s);
        // The counts are spelled through the number words, zero included.
        QCOMPARE(speech::spokenEnd(17, 3),
                 u"Esercitazione terminata. Risposte esatte: diciassette. Risposte errate: tre. "
                 u"Se ricominci, gli esercizi andranno persi."_s);
        QCOMPARE(speech::spokenEnd(20, 0),
                 u"Esercitazione terminata. Risposte esatte: venti. Risposte errate: zero. "
                 u"Se ricominci, gli esercizi andranno persi."_s);
    }

    void startScreenButtons_data()
    {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("expected");
        // Each row holds text already produced, so the calls run while the data are built and
        // startScreenButtons only compares.
        const auto row = [](const char *name, const QString &said, const char *expected) {
            QTest::newRow(name) << said << QString::fromUtf8(expected);
        };
        // spokenObjective and spokenLevel take zero-based indices, so index 0 is Obiettivo uno.
        row("objective 1", speech::spokenObjective(0), "Obiettivo uno: calcolo del risultato");
        row("objective 2", speech::spokenObjective(1), "Obiettivo due: calcolo di un termine");
        row("objective 3", speech::spokenObjective(2),
            "Obiettivo tre: calcolo del risultato o di un termine");
        row("objective 4", speech::spokenObjective(3), "Obiettivo quattro: calcolo di un termine");
        row("objective 5", speech::spokenObjective(4),
            "Obiettivo cinque: calcolo del segno: uguale, minore di, maggiore di");
        row("objective 6", speech::spokenObjective(5),
            "Obiettivo sei: calcolo di un termine o del segno");
        // An index past the six objectives, or below the first level, gives an empty string.
        row("no objective 7", speech::spokenObjective(6), "");
        row("level 1", speech::spokenLevel(0), "Livello uno: numeri da uno a trenta");
        row("level 2", speech::spokenLevel(1), "Livello due: numeri da trenta a sessanta");
        row("level 3", speech::spokenLevel(2), "Livello tre: numeri da sessanta a novantanove");
        row("level 4", speech::spokenLevel(3), "Livello quattro: numeri da uno a novantanove");
        row("no level 0", speech::spokenLevel(-1), "");
    }
    void startScreenButtons()
    {
        QFETCH(QString, said);
        QFETCH(QString, expected);
        QCOMPARE(said, expected);
    }
};

QTEST_GUILESS_MAIN(TestSentences)
#include "tst_sentences.moc"
