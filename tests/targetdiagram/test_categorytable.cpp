#include "document/sociometrictest.h"
#include "document/testanalyses.h"
#include "language/interfacelanguage.h"
#include "targetdiagram/categorycriteria.h"
#include "targetdiagram/categorytable.h"
#include "tests/testsupport.h"

#include <algorithm>

namespace
{
using TestSupport::ErrorOf;

// Three subjects, one positive and one negative question, one answer each
// (F = 1, p = 1 / 2). Acceptances received 2 1 0 (1 <- 2, 3; 2 <- 1),
// rejections 0 1 2 (3 <- 1, 2; 2 <- 3): both means 1, both sample
// deviations sqrt((1 + 0 + 1) / 2) = 1, so zA = 1 0 -1, zR = -1 0 1,
// SP = 2 0 -2, SI = 0 0 0.
// Frequency: 1 a > F, r <= 1: A; 2 a = r: D; 3 r > a: C.
// Preference: 1 A, 2 E, 3 B. Probability: a ~ Bin(2, 1/2) is never high
// (P(X >= 2) = 1/4), a + r ~ Bin(4, 1/2) not low (P(X <= 2) = 11/16): E.
struct ThreeSubjects
{
    SociometricTest test;
    ThreeSubjects()
    {
        test.questions.List().SetSize(2, false);
        test.questions.List().GetSelected(1).type.SetValue(0, false);
        test.answers.number.SetValue(1, false);
        test.subjects.List().SetSize(3, false);
        const char* surnames[] = {"Rossi", "Bianchi", "=Verdi"};
        for (int i = 0; i < 3; ++i)
            test.subjects.List().GetSelected(i).name.Surname().SetText(QString::fromUtf8(surnames[i]));
        ChoiceMatrix& d = test.choices;
        d.SetChoices(1, 1, 2, 1);
        d.SetChoices(1, 1, 3, 1);
        d.SetChoices(1, 1, 1, 2);
        d.SetChoices(2, 1, 1, 3);
        d.SetChoices(2, 1, 2, 3);
        d.SetChoices(2, 1, 3, 2);
    }
};

} // namespace

class TestCategoryTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsAndCsv();
    void withoutSpread();
    void clipboardText();
    void criteriaFollowTheRules();
};

void TestCategoryTable::rowsAndCsv()
{
    ThreeSubjects f;
    std::optional<QString> noSpread = QStringLiteral("stale");
    const std::vector<CategoryTable::Row> rows = CategoryTable::Rows(f.test.analyses.target, &noSpread);
    QVERIFY(!noSpread);
    QCOMPARE(rows.size(), std::size_t(3));
    QCOMPARE(rows[0].slots, (std::array<int, 3>{0, 0, 6}));
    QVERIFY(rows[0].differs);

    const QStringList lines = CategoryTable::CsvLines(rows);
    const QStringList expected{
        "N.,Surname,Name,Acceptances received,Rejections received,zA,zR,SP,SI,Frequency,Preference and impact,"
        "Probability",
        "1,Rossi,,2,0,1.00,-1.00,2.00,0.00,A,A,E",
        "2,Bianchi,,1,1,0.00,0.00,0.00,0.00,D,E,E",
        // A name that would run as a formula is protected as in every table.
        "3,\"'=Verdi\",,0,2,-1.00,1.00,-2.00,0.00,C,B,E",
    };
    QCOMPARE(lines, expected);

    // The table follows the diagram's question selection.
    f.test.questions.List().SetSelected(QuestionRecord::Target, {true, false});
    const std::vector<CategoryTable::Row> positive = CategoryTable::Rows(f.test.analyses.target, &noSpread);
    QCOMPARE(positive[2].rejections, 0u);
}

void TestCategoryTable::withoutSpread()
{
    // Without the negative question nobody received a rejection: no scores
    // and no preference-and-impact letter, the rest as before. Frequency:
    // 1 a = 2 > F: A; 2 a > r: B; 3 nothing: F. Probability, acceptances
    // only (p = 1/2 from each of two others): 1 and 2 average (P(X >= 2) =
    // 1/4), 3 received nothing: isolated.
    ThreeSubjects f;
    f.test.questions.List().SetSelected(QuestionRecord::Target, {true, false});
    std::optional<QString> noSpread;
    const std::vector<CategoryTable::Row> rows = CategoryTable::Rows(f.test.analyses.target, &noSpread);
    QCOMPARE(noSpread, std::optional<QString>(InterfaceLanguage::Active().GetError(33010)));
    QCOMPARE(CategoryTable::CsvLines(rows).mid(1),
             (QStringList{"1,Rossi,,2,0,,,,,A,,B", "2,Bianchi,,1,0,,,,,B,,B", "3,\"'=Verdi\",,0,0,,,,,F,,C"}));

    // A self-choice stops the table as it stops the diagram.
    f.test.choices.SetChoices(1, 1, 3, 3);
    QCOMPARE(ErrorOf([&] { CategoryTable::Rows(f.test.analyses.target); }), SocioError(50090, {3}).Message());
}

void TestCategoryTable::clipboardText()
{
    ThreeSubjects f;
    const QString text = CategoryTable::Text(CategoryTable::Rows(f.test.analyses.target));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The criteria of the three schemes come first, each under its name.
    QCOMPARE(lines.front(), InterfaceLanguage::Active().GetText(33470));
    QVERIFY(lines.contains(CategoryCriteria::Lines(CategoryScheme::Probability).back()));
    QVERIFY(lines.contains("1\tRossi\t\t2\t0\t1.00\t-1.00\t2.00\t0.00\tA\tA\tE\t*"));
    // Subject 3, named "=Verdi", is copied as the file writes it: the
    // spreadsheet that takes the paste shows the name, never runs it.
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                         [](const QString& line) { return line.startsWith(QStringLiteral("3\t\"'=Verdi\"\t\t")); }),
             qPrintable(text));
    QVERIFY(text.endsWith(QLatin1Char('\n')));
}

void TestCategoryTable::criteriaFollowTheRules()
{
    // One line of symbols, then one line per rule in the order tried, each
    // named by the category it gives.
    const QStringList frequency = CategoryCriteria::Lines(CategoryScheme::Frequency);
    QCOMPARE(frequency.size(), 1 + 7);
    QCOMPARE(frequency[1], QStringLiteral("A) Popular: a > F and r \u2264 1"));
    QCOMPARE(frequency[7], InterfaceLanguage::Active().GetText(21130) + QStringLiteral(": otherwise (a = r)"));
    const QStringList preference = CategoryCriteria::Lines(CategoryScheme::Preference);
    QCOMPARE(preference.size(), 1 + 5);
    QCOMPARE(preference[2],
             InterfaceLanguage::Active().GetText(21210) + QStringLiteral(": SP < \u22121, zA < 0 and zR > 0"));
    const QStringList probability = CategoryCriteria::Lines(CategoryScheme::Probability);
    QCOMPARE(probability.size(), 1 + 5 + 3);
    QCOMPARE(probability[5], InterfaceLanguage::Active().GetText(21240) + QStringLiteral(": otherwise"));
    QCOMPARE(probability[6], QStringLiteral("A) Star: a high"));
    QCOMPARE(probability[7], QStringLiteral("C) Isolated: a = 0 or a low"));
}

KC_TEST_MAIN(TestCategoryTable)
#include "test_categorytable.moc"
