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
// As published: SI is 0 for everybody and cannot be standardised again.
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

// Five subjects, one positive and one negative question of three answers:
// 2 accepts 1; 1 rejects 5, 4 and 3, 2 rejects 5 and 4, 3 rejects 5. So
// L = 1 0 0 0 0 (mean 0.2, deviation 0.4472), D = 0 0 1 2 3 (mean 1.2,
// deviation 1.3038): zA = 1.79 -0.45 -0.45 -0.45 -0.45, zR = -0.92 -0.92
// -0.15 0.61 1.38; SP = 2.71 0.47 -0.29 -1.06 -1.83 (deviation 1.7404),
// SI = 0.87 -1.37 -0.60 0.17 0.93 (deviation 0.9854), standardised again
// zSP = 1.56 0.27 -0.17 -0.61 -1.05, zSI = 0.88 -1.39 -0.61 0.17 0.95.
// As published: 1 popular; 2 neglected (zSI < -1, nobody accepts it); 3
// average (zSP within 0.5 of 0); 4 unclassified (zSP -0.61, zA < 0 and
// zR > 0 but zSP not below -1); 5 rejected (zSP < -1).
// Probability: only 2 accepted (p = 1/4) and 1, 2, 3 rejected (p = 3/4,
// 1/2, 1/4): nothing is high or low, all E (as if everybody had made three
// choices, p = 3/4 for all: every impact up to 3 low, all C).
struct FiveSubjects
{
    SociometricTest test;
    FiveSubjects()
    {
        test.questions.List().SetSize(2, false);
        test.questions.List().GetSelected(1).type.SetValue(0, false);
        test.answers.number.SetValue(3, false);
        test.subjects.List().SetSize(5, false);
        ChoiceMatrix& d = test.choices;
        d.SetChoices(1, 1, 2, 1);
        for (const auto& [chooser, rejected] : {std::pair{1, 5}, {1, 4}, {1, 3}, {2, 5}, {2, 4}, {3, 5}})
        {
            qint32 rank = 1;
            while (d.GetChoices(2, rank, chooser) != 0)
                ++rank;
            d.SetChoices(2, rank, chooser, rejected);
        }
    }
};
} // namespace

class TestCategoryTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsAndCsv();
    void publishedColumns();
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
    QCOMPARE(rows[0].slots, (std::array<int, 4>{0, 0, 6, CategoryTable::kNone}));
    QVERIFY(rows[0].differs);
    QVERIFY(!rows[0].standing);

    const QStringList lines = CategoryTable::CsvLines(rows);
    const QStringList expected{
        "N.,Surname,Name,Acceptances received,Rejections received,zA,zR,SP,SI,Frequency,Preference and impact,"
        "Probability,zSP,zSI,As published",
        "1,Rossi,,2,0,1.00,-1.00,2.00,0.00,A,A,E,,,",
        "2,Bianchi,,1,1,0.00,0.00,0.00,0.00,D,E,E,,,",
        // A name that would run as a formula is protected as in every table.
        "3,\"'=Verdi\",,0,2,-1.00,1.00,-2.00,0.00,C,B,E,,,",
    };
    QCOMPARE(lines, expected);

    // The table follows the diagram's question selection.
    f.test.questions.List().SetSelected(QuestionRecord::Target, {true, false});
    const std::vector<CategoryTable::Row> positive = CategoryTable::Rows(f.test.analyses.target, &noSpread);
    QCOMPARE(positive[2].rejections, 0u);
}

void TestCategoryTable::publishedColumns()
{
    // The new columns come after those of earlier tables, which stay as
    // they were.
    FiveSubjects f;
    const std::vector<CategoryTable::Row> rows = CategoryTable::Rows(f.test.analyses.target);
    QCOMPARE(CategoryTable::CsvLines(rows).mid(1), (QStringList{
                                                       "1,,,1,0,1.79,-0.92,2.71,0.87,B,A,E,1.56,0.88,A",
                                                       "2,,,0,0,-0.45,-0.92,0.47,-1.37,F,C,E,0.27,-1.39,C",
                                                       "3,,,0,1,-0.45,-0.15,-0.29,-0.60,C,E,E,-0.17,-0.61,E",
                                                       "4,,,0,2,-0.45,0.61,-1.06,0.17,C,B,E,-0.61,0.17,F",
                                                       "5,,,0,3,-0.45,1.38,-1.83,0.93,C,B,E,-1.05,0.95,B",
                                                   }));
    QCOMPARE(rows[3].slots[CategoryScheme::Published], TargetDiagram::kUnclassified);
    // Its letter F names a category only this scheme has.
    QCOMPARE(CategoryTable::Label(CategoryScheme::Published, rows[3].slots[CategoryScheme::Published]),
             InterfaceLanguage::Active().GetText(38030));

    // The diagram as published: six rings, the last one F) Unclassified.
    f.test.analyses.target.scheme.SetValue(CategoryScheme::Published, false);
    f.test.analyses.target.Prepare(f.test.subjects.List());
    QCOMPARE(f.test.analyses.target.Rings(), (std::vector<int>{0, 4, 5, 3, 6, TargetDiagram::kUnclassified}));
    QCOMPARE(f.test.analyses.target.Categories()[TargetDiagram::kUnclassified].subjects.size(), std::size_t(1));
    QCOMPARE(CategoryTable::StoredScheme(f.test.analyses.target), int(CategoryScheme::Published));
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
             (QStringList{"1,Rossi,,2,0,,,,,A,,B,,,", "2,Bianchi,,1,0,,,,,B,,B,,,", "3,\"'=Verdi\",,0,0,,,,,F,,C,,,"}));

    // A self-choice stops the table as it stops the diagram.
    f.test.choices.SetChoices(1, 1, 3, 3);
    QCOMPARE(ErrorOf([&] { CategoryTable::Rows(f.test.analyses.target); }), SocioError(50090, {3}).Message());
}

void TestCategoryTable::clipboardText()
{
    ThreeSubjects f;
    const QString text = CategoryTable::Text(CategoryTable::Rows(f.test.analyses.target));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The criteria of the four schemes come first, each under its name.
    QCOMPARE(lines.front(), InterfaceLanguage::Active().GetText(33470));
    QVERIFY(lines.contains(CategoryCriteria::Lines(CategoryScheme::Probability).back()));
    QVERIFY(lines.contains(CategoryCriteria::Lines(CategoryScheme::Published).back()));
    QVERIFY(lines.contains("1\tRossi\t\t2\t0\t1.00\t-1.00\t2.00\t0.00\tA\tA\tE\t\t\t\t*"));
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
    const QStringList published = CategoryCriteria::Lines(CategoryScheme::Published);
    QCOMPARE(published.size(), 1 + 6);
    QCOMPARE(published[3], QStringLiteral("C) Neglected: zSI < \u22121 and a = 0"));
    QCOMPARE(published[5], QStringLiteral("E) Average: \u22120.5 < zSP < 0.5"));
    QCOMPARE(published[6], QStringLiteral("F) Unclassified: otherwise"));
}

KC_TEST_MAIN(TestCategoryTable)
#include "test_categorytable.moc"
