#include "bench/classtest.h"
#include "document/sociometrictest.h"
#include "document/testanalyses.h"
#include "language/interfacelanguage.h"
#include "model/filestream.h"
#include "picture/picturesurface.h"
#include "targetdiagram/chancemodel.h"
#include "tests/testsupport.h"

#include <QBuffer>

namespace
{
using TestSupport::ErrorOf;

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kPink = qRgb(255, 192, 203);
const QRgb kTurquoise = qRgb(175, 238, 238);

struct Fixture
{
    SociometricTest test;
    TestAnalyses& analyses = test.analyses;

    SubjectRecord& Subject(qint32 id) { return test.subjects.List().GetSelected(id - 1); }
    QList<qint32> Ids(int slot) const
    {
        QList<qint32> ids;
        for (const ListedSubject& entry : analyses.target.Categories()[std::size_t(slot)].subjects)
            ids << entry.Record().id.GetValue();
        return ids;
    }
};

// Six subjects, one positive and one negative question with three answers
// (F = 3), answered so that the frequency algorithm puts subject k into
// category k - 1: A, B, C, D, E, F.
struct SixCategories : Fixture
{
    SixCategories()
    {
        test.questions.List().SetSize(2, false);
        test.questions.List().GetSelected(1).type.SetValue(0, false);
        test.subjects.List().SetSize(6, false);
        ChoiceMatrix& d = test.choices;
        // Acceptances: 1 <- 2, 3, 4, 5; 2 <- 1, 3; 4 <- 1; 5 <- 1.
        d.SetChoices(1, 1, 1, 2);
        d.SetChoices(1, 2, 1, 4);
        d.SetChoices(1, 3, 1, 5);
        d.SetChoices(1, 1, 2, 1);
        d.SetChoices(1, 1, 3, 1);
        d.SetChoices(1, 2, 3, 2);
        d.SetChoices(1, 1, 4, 1);
        d.SetChoices(1, 1, 5, 1);
        // Rejections: 5 <- 1, 2, 3, 4; 2, 3, 4 <- 6.
        for (qint32 chooser : {1, 2, 3, 4})
            d.SetChoices(2, 1, chooser, 5);
        d.SetChoices(2, 1, 6, 2);
        d.SetChoices(2, 2, 6, 3);
        d.SetChoices(2, 3, 6, 4);
    }
};
// The probability scheme as it was when every chooser was taken to make all
// A choices: the binomial's tails in closed form, the same rules.
std::vector<int> BinomialSlots(const TargetDiagram::Counts& counts, qint32 subjects)
{
    const double p = std::min(1.0, double(counts.answers) / (subjects - 1));
    const auto mass = [p](qint64 n, qint64 k)
    {
        if (p >= 1.0)
            return k == n ? 1.0 : 0.0;
        return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p) +
                        (n - k) * std::log1p(-p));
    };
    const auto atLeast = [&](qint64 n, qint64 k)
    {
        double sum = 0.0;
        for (qint64 x = std::max<qint64>(k, 0); x <= n; ++x)
            sum += mass(n, x);
        return sum;
    };
    const auto atMost = [&](qint64 n, qint64 k)
    {
        double sum = 0.0;
        for (qint64 x = 0; x <= std::min(k, n); ++x)
            sum += mass(n, x);
        return sum;
    };
    const qint64 a = counts.positive * (subjects - 1);
    const qint64 r = counts.negative * (subjects - 1);
    const double meanA = std::accumulate(counts.acceptances.begin(), counts.acceptances.end(), 0.0) / subjects;
    const double meanR = std::accumulate(counts.rejections.begin(), counts.rejections.end(), 0.0) / subjects;
    std::vector<int> slots;
    for (std::size_t i = 0; i < counts.acceptances.size(); ++i)
    {
        const qint64 ai = counts.acceptances[i];
        const qint64 ri = counts.rejections[i];
        const bool aHigh = atLeast(a, ai) < 0.05;
        const bool rHigh = atLeast(r, ri) < 0.05;
        if (aHigh && ri < meanR)
            slots.push_back(0);
        else if (rHigh && ai < meanA)
            slots.push_back(4);
        else if (atMost(a + r, ai + ri) < 0.05)
            slots.push_back(5);
        else if ((aHigh && ri > meanR) || (rHigh && ai > meanA))
            slots.push_back(3);
        else
            slots.push_back(6);
    }
    return slots;
}

// Fills every empty answer with the first classmates not chosen yet.
void AnswerEverything(SociometricTest& test)
{
    ChoiceMatrix& choices = test.choices;
    for (qint32 q = 1; q <= choices.QuesCount(); ++q)
        for (qint32 s = 1; s <= choices.SubjectCount(); ++s)
            for (qint32 rank = 1; rank <= choices.AnswerCount(); ++rank)
            {
                if (ChoiceMatrix::IsChoice(choices.GetChoices(q, rank, s)))
                    continue;
                for (qint32 other = 1; other <= choices.SubjectCount(); ++other)
                {
                    bool taken = other == s;
                    for (qint32 k = 1; k <= choices.AnswerCount(); ++k)
                        taken = taken || choices.GetChoices(q, k, s) == other;
                    if (!taken)
                    {
                        choices.SetChoices(q, rank, s, other);
                        break;
                    }
                }
            }
}
} // namespace

class TestTargetDiagram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void frequency_data();
    void frequency();
    void preference_data();
    void preference();
    void standardise();
    void chanceTails_data();
    void chanceTails();
    void probability_data();
    void probability();
    void probabilityAsBinomialWhenEverybodyAnswered_data();
    void probabilityAsBinomialWhenEverybodyAnswered();
    void probabilityScheme();
    void probabilityWithoutNegativeQuestions();
    void published_data();
    void published();
    void publishedWithoutSpread();
    void schemesStoredAsClosest();
    void minimumRadius();
    void equalise_data();
    void equalise();
    void positions();
    void categoriesOfBothAlgorithms();
    void drawsSixRings();
    void drawsWithoutSpread();
    void smallSubjects();
    void selfChoiceLeavesWhitePicture();
    void options();
};

void TestTargetDiagram::frequency_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("slot");
    QTest::newRow("9/0 popular") << 9 << 0 << 6 << 0;
    QTest::newRow("9/1 popular") << 9 << 1 << 6 << 0;
    QTest::newRow("9/7 controversial") << 9 << 7 << 6 << 3;
    QTest::newRow("9/9 rejected, too close") << 9 << 9 << 6 << 4;
    QTest::newRow("7/9 controversial") << 7 << 9 << 6 << 3;
    QTest::newRow("3/8 rejected") << 3 << 8 << 6 << 4;
    QTest::newRow("0/8 disliked") << 0 << 8 << 6 << 2;
    QTest::newRow("0/0 neglected") << 0 << 0 << 6 << 5;
    QTest::newRow("4/1 liked") << 4 << 1 << 6 << 1;
    QTest::newRow("1/5 disliked") << 1 << 5 << 6 << 2;
    QTest::newRow("3/3 controversial") << 3 << 3 << 6 << 3;
    QTest::newRow("F 0: 1/1 popular") << 1 << 1 << 0 << 0;
    QTest::newRow("F 0: 0/1 disliked") << 0 << 1 << 0 << 2;
    QTest::newRow("F 0: 1/2 rejected") << 1 << 2 << 0 << 4;
}

void TestTargetDiagram::frequency()
{
    QFETCH(int, a);
    QFETCH(int, r);
    QFETCH(int, f);
    QFETCH(int, slot);
    QCOMPARE(TargetDiagram::FrequencySlot(quint32(a), quint32(r), f), slot);
}

void TestTargetDiagram::preference_data()
{
    QTest::addColumn<double>("zA");
    QTest::addColumn<double>("zR");
    QTest::addColumn<int>("slot");
    QTest::newRow("popular") << 1.2 << -0.5 << 0;
    QTest::newRow("controversial") << 0.8 << 0.4 << 3;
    QTest::newRow("average") << 0.5 << 0.2 << 6;
    QTest::newRow("rejected") << -0.8 << 0.6 << 4;
    QTest::newRow("neglected") << -0.7 << -0.6 << 5;
    QTest::newRow("low impact, rejected first") << -1.5 << 0.2 << 4;
    QTest::newRow("low impact on one axis only") << -1.5 << 0.0 << 6;
    QTest::newRow("both at the mean") << 0.0 << 0.0 << 6;
    QTest::newRow("preference exactly 1") << 0.5 << -0.5 << 6;
}

void TestTargetDiagram::preference()
{
    QFETCH(double, zA);
    QFETCH(double, zR);
    QFETCH(int, slot);
    QCOMPARE(TargetDiagram::PreferenceSlot(zA, zR), slot);
}

void TestTargetDiagram::standardise()
{
    // Acceptances 0 2 4: mean 2, sample deviation sqrt((4 + 0 + 4) / 2) = 2;
    // rejections 3 1 2: mean 2, deviation 1.
    const std::vector<TargetDiagram::Score> spread = TargetDiagram::Standardise({0, 2, 4}, {3, 1, 2});
    QCOMPARE(spread.size(), std::size_t(3));
    QCOMPARE(spread[0].zA, -1.0);
    QCOMPARE(spread[1].zA, 0.0);
    QCOMPARE(spread[2].zA, 1.0);
    QCOMPARE(spread[0].zR, 1.0);
    QCOMPARE(spread[1].zR, -1.0);
    QVERIFY(TargetDiagram::TryStandardise({}, {})->empty());

    // An axis without spread has no scores: the message says which counts
    // are all equal, and the acceptances are named first.
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    const struct
    {
        std::vector<quint32> a, r;
        QString message;
    } flat[] = {
        {{0, 2, 4}, {0, 0, 0}, language.GetError(33010)},
        {{0, 0, 0}, {0, 0, 0}, language.GetError(33000)},
        {{2, 2, 2}, {0, 1, 2}, language.GetError(33020, {2})},
        {{0, 1, 2}, {3, 3, 3}, language.GetError(33030, {3})},
        // One subject cannot be chosen by anybody.
        {{0}, {0}, language.GetError(33000)},
    };
    for (const auto& c : flat)
    {
        QVERIFY(!TargetDiagram::TryStandardise(c.a, c.r));
        QCOMPARE(ErrorOf([&] { TargetDiagram::Standardise(c.a, c.r); }), c.message);
    }
}

void TestTargetDiagram::chanceTails_data()
{
    QTest::addColumn<QList<double>>("probabilities");
    QTest::addColumn<qint64>("k");
    QTest::addColumn<double>("atLeast");
    QTest::addColumn<double>("atMost");
    // Equal probabilities give the binomial. Binomial(10, 1/2): P(X >= 9) =
    // (10 + 1) / 1024, P(X >= 8) = (45 + 10 + 1) / 1024; the lower tails
    // mirror them.
    const QList<double> half(10, 0.5);
    QTest::newRow("10 x 1/2, 9") << half << qint64(9) << 11 / 1024.0 << 1023 / 1024.0;
    QTest::newRow("10 x 1/2, 8") << half << qint64(8) << 56 / 1024.0 << 1013 / 1024.0;
    QTest::newRow("10 x 1/2, 1") << half << qint64(1) << 1023 / 1024.0 << 11 / 1024.0;
    // Binomial(5, 0.6): P(X >= 5) = 0.6^5, P(X <= 0) = 0.4^5.
    QTest::newRow("5 x 0.6, 5") << QList<double>(5, 0.6) << qint64(5) << 0.07776 << 1.0;
    QTest::newRow("5 x 0.6, 0") << QList<double>(5, 0.6) << qint64(0) << 1.0 << 0.01024;
    // Different probabilities: 1/2 and 1/4 give 0, 1, 2 with 3/8, 1/2, 1/8.
    QTest::newRow("1/2, 1/4: 1") << QList<double>{0.5, 0.25} << qint64(1) << 5 / 8.0 << 7 / 8.0;
    QTest::newRow("1/2, 1/4: 2") << QList<double>{0.5, 0.25} << qint64(2) << 1 / 8.0 << 1.0;
    // 0.4, 0.4, 0.2, 0.2: all four with 0.4^2 0.2^2 = 0.0064, high; three
    // with 2 (0.6 0.4 0.2^2) + 2 (0.4^2 0.8 0.2) = 0.0704, so at least three
    // 0.0768, not.
    const QList<double> mixed{0.4, 0.4, 0.2, 0.2};
    QTest::newRow("0.4, 0.4, 0.2, 0.2: 4") << mixed << qint64(4) << 0.0064 << 1.0;
    QTest::newRow("0.4, 0.4, 0.2, 0.2: 3") << mixed << qint64(3) << 0.0768 << 0.9936;
    // Just above the level: none of 0.6, 0.4 and seven of 0.2 is
    // 0.4 0.6 0.8^7 = 0.050331648, not significantly low.
    QTest::newRow("none, just above the level")
        << QList<double>{0.6, 0.4, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2} << qint64(0) << 1.0 << 0.050331648;
    // Certain and impossible choices (a chooser who made at least N - 1
    // choices, or none) and no choices at all.
    QTest::newRow("certain, never, 1/2: 2") << QList<double>{1.0, 0.0, 0.5} << qint64(2) << 0.5 << 1.0;
    QTest::newRow("certain, never, 1/2: 0") << QList<double>{1.0, 0.0, 0.5} << qint64(0) << 1.0 << 0.0;
    QTest::newRow("3 certain: 2") << QList<double>(3, 1.0) << qint64(2) << 1.0 << 0.0;
    QTest::newRow("no choices") << QList<double>() << qint64(0) << 1.0 << 1.0;
    QTest::newRow("no choices, 1") << QList<double>() << qint64(1) << 0.0 << 1.0;
}

void TestTargetDiagram::chanceTails()
{
    QFETCH(QList<double>, probabilities);
    QFETCH(qint64, k);
    QFETCH(double, atLeast);
    QFETCH(double, atMost);
    const ChanceModel chance({probabilities.begin(), probabilities.end()});
    QVERIFY2(std::abs(chance.AtLeast(k) - atLeast) < 1e-12, qPrintable(QString::number(chance.AtLeast(k), 'g', 17)));
    QVERIFY2(std::abs(chance.AtMost(k) - atMost) < 1e-12, qPrintable(QString::number(chance.AtMost(k), 'g', 17)));
}

void TestTargetDiagram::probability_data()
{
    QTest::addColumn<QList<quint32>>("a");
    QTest::addColumn<QList<quint32>>("r");
    // How many choices every subject made in the one positive and the one
    // negative question; no row for a polarity without questions.
    QTest::addColumn<QList<QList<qint32>>>("acceptancesMade");
    QTest::addColumn<QList<QList<qint32>>>("rejectionsMade");
    QTest::addColumn<QList<int>>("slots");
    // 11 subjects who all made their 5 choices: p = 5 / 10. a and r follow
    // Binomial(10, 1/2), high from 9 (P = 11/1024; 8 gives 56/1024); a + r
    // follows Binomial(20, 1/2), low up to 5 (P(X <= 5) = 0.021, P(X <= 6) =
    // 0.058). Both means are 55 / 11 = 5.
    const QList<quint32> a{9, 2, 9, 9, 1, 5, 5, 5, 5, 4, 1};
    const QList<QList<qint32>> allFive{QList<qint32>(11, 5)};
    QTest::newRow("both polarities, everybody answered")
        << a << QList<quint32>{1, 9, 9, 5, 2, 1, 9, 5, 5, 4, 5} << allFive
        << allFive
        // 1 popular, 2 rejected, 3 controversial, 4 high a with r at the
        // mean, 5 impact 3, 7 high r with a at the mean, 11 impact 6.
        << QList<int>{0, 4, 3, 6, 5, 6, 6, 6, 6, 6, 6};
    // Without negative questions: star from 9, isolated up to 1 (P(X <= 1)
    // = 11/1024; 2 gives 56/1024).
    QTest::newRow("no negative question, everybody answered")
        << a << QList<quint32>(11, 0) << allFive << QList<QList<qint32>>()
        << QList<int>{7, 8, 7, 7, 9, 8, 8, 8, 8, 8, 9};

    // Six subjects, two answers, 5 and 6 absent; 1 and 2 made both choices
    // (p = 2/5 = 0.4), 3 and 4 one (p = 0.2). Means: a 6/6 = 1, r 6/6 = 1.
    const QList<QList<qint32>> twoAbsent{{2, 2, 1, 1, 0, 0}};
    // 5 received the four acceptances possible: P = 0.4^2 0.2^2 = 0.0064,
    // high with r = 0 below the mean: popular. 6 the four rejections, high,
    // but a = 1 is the mean: neither rejected nor controversial. Impacts
    // are nowhere low: 1 received nothing, but from 2, 3 and 4 twice over
    // that has P = 0.6^2 0.8^4 = 0.147. (By Binomial(5, 0.4), as if all had
    // answered, 1, 2 and 4 were neglected and 5, 6 average.)
    QTest::newRow("two absent") << QList<quint32>{0, 1, 0, 0, 4, 1} << QList<quint32>{0, 0, 2, 0, 0, 4} << twoAbsent
                                << twoAbsent << QList<int>{6, 6, 6, 6, 0, 6};
    // 1 to 4 made both choices (p = 0.4), 5 and 6 absent: from three others
    // twice over nothing has P = 0.6^6 = 0.0467, low; from four, four
    // choices have P = 0.4^4 = 0.0256, high, three 0.179. Means 8/6.
    const QList<QList<qint32>> fourAnswered{{2, 2, 2, 2, 0, 0}};
    QTest::newRow("two absent, all categories") << QList<quint32>{0, 2, 1, 0, 4, 1} << QList<quint32>{0, 1, 1, 2, 0, 4}
                                                << fourAnswered << fourAnswered << QList<int>{5, 6, 6, 6, 0, 4};
    QTest::newRow("one subject") << QList<quint32>{0} << QList<quint32>{0} << QList<QList<qint32>>{{0}}
                                 << QList<QList<qint32>>{{0}} << QList<int>{6};
    // Nothing to count: everybody average, as without any question before.
    QTest::newRow("no question") << QList<quint32>{0, 0} << QList<quint32>{0, 0} << QList<QList<qint32>>()
                                 << QList<QList<qint32>>() << QList<int>{6, 6};
}

void TestTargetDiagram::probability()
{
    QFETCH(QList<quint32>, a);
    QFETCH(QList<quint32>, r);
    QFETCH(QList<QList<qint32>>, acceptancesMade);
    QFETCH(QList<QList<qint32>>, rejectionsMade);
    QFETCH(QList<int>, slots);
    const auto rows = [](const QList<QList<qint32>>& made)
    {
        ChanceModel::ChoicesMade questions;
        for (const QList<qint32>& question : made)
            questions.emplace_back(question.begin(), question.end());
        return questions;
    };
    const std::vector<int> got =
        ChanceModel::Slots({a.begin(), a.end()}, {r.begin(), r.end()}, rows(acceptancesMade), rows(rejectionsMade));
    QCOMPARE(QList<int>(got.begin(), got.end()), slots);
}

void TestTargetDiagram::probabilityAsBinomialWhenEverybodyAnswered_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("largest") << QStringLiteral("largest");
    QTest::newRow("small, completed") << QStringLiteral("small");
    QTest::newRow("class, completed") << QStringLiteral("class");
    QTest::newRow("class, one question of each polarity") << QStringLiteral("class, two questions");
}

void TestTargetDiagram::probabilityAsBinomialWhenEverybodyAnswered()
{
    // Where every subject made all A choices in every question counted,
    // every subject keeps the category the binomial gave.
    QFETCH(QString, fixture);
    SociometricTest test;
    if (fixture.startsWith(QStringLiteral("class")))
        BuildClassTest(test);
    else
        test.file.Read(QFINDTESTDATA("../data/files/" + fixture + ".KalCir"));
    AnswerEverything(test);
    if (fixture.endsWith(QStringLiteral("two questions")))
        test.questions.List().SetSelected(QuestionRecord::Target, {true, false, false, true});
    const TargetDiagram::Counts counts = test.analyses.target.Count(test.subjects.List());
    for (const auto* made : {&counts.acceptancesMade, &counts.rejectionsMade})
        for (const std::vector<qint32>& question : *made)
            QVERIFY(std::all_of(question.begin(), question.end(), [&](qint32 k) { return k == counts.answers; }));
    QVERIFY(counts.positive > 0 && counts.negative > 0);

    const std::vector<int> slots = TargetDiagram::Slots(CategoryScheme::Probability, counts);
    QCOMPARE(slots, BinomialSlots(counts, qint32(counts.acceptances.size())));
    // Not everybody average: the rules are tried.
    if (fixture == QStringLiteral("class, completed"))
        QVERIFY(std::any_of(slots.begin(), slots.end(), [](int slot) { return slot != 6; }));
}

void TestTargetDiagram::probabilityScheme()
{
    // The six subjects' answers: p = k / 5 for k choices made. Positive: 1
    // made 3 (0.6), 3 two (0.4), 2, 4 and 5 one (0.2), 6 none; negative: 6
    // made 3 (0.6), 1 to 4 one (0.2), 5 none. Acceptances 4 2 0 1 1 0 (mean
    // 4/3), rejections 0 1 1 1 4 0 (mean 7/6).
    // 1: all four from 2..5, P = 0.2 0.4 0.2 0.2 = 0.0032, high, r = 0:
    // popular. 5: four of 1..4 (0.2 each) and 6 (0.6): P = 0.2^4 0.6 +
    // 4 (0.2^3 0.8 0.6) + 0.2^4 0.4 = 0.01696, high, a = 1 below: rejected.
    // 6 received nothing: P = 0.4 0.8 0.6 0.8 0.8 0.8^4 = 0.0503, not low.
    // (As if everybody had made three choices, 3, 4 and 6 were neglected.)
    SixCategories f;
    f.analyses.target.scheme.SetValue(CategoryScheme::Probability, false);
    QImage picture = PictureSurface::Make(1000, 1000);
    f.analyses.target.Draw(picture);
    QCOMPARE(f.Ids(0), QList<qint32>{1});
    QCOMPARE(f.Ids(4), QList<qint32>{5});
    QCOMPARE(f.Ids(5), QList<qint32>{});
    QCOMPARE(f.Ids(6), (QList<qint32>{2, 3, 4, 6}));
    QCOMPARE(f.analyses.target.Categories()[5].label, InterfaceLanguage::Active().GetText(21220));
    // The rings and legend of preference and impact.
    QCOMPARE(f.analyses.target.Rings(), (std::vector<int>{0, 4, 5, 3, 6}));
    const int th = PictureSurface::LineHeight(PictureSurface::Font(9));
    QCOMPARE(picture.height(), picture.width() + 5 * th + 5);
}

void TestTargetDiagram::probabilityWithoutNegativeQuestions()
{
    // The positive question alone: 1's four acceptances are a star (P =
    // 0.0032); 3 and 6 received none, isolated; 2 (2 of 0.6, 0.4, 0.2, 0.2:
    // P(X >= 2) = 0.437), 4 and 5 (1 of 0.6, 0.4, 0.2, 0.2) average.
    SixCategories f;
    f.analyses.target.scheme.SetValue(CategoryScheme::Probability, false);
    f.test.questions.List().SetSelected(QuestionRecord::Target, {true, false});
    QImage picture = PictureSurface::Make(1000, 1000);
    f.analyses.target.Draw(picture);
    QCOMPARE(f.analyses.target.Rings(), (std::vector<int>{7, 8, 9}));
    QCOMPARE(f.Ids(7), QList<qint32>{1});
    QCOMPARE(f.Ids(8), (QList<qint32>{2, 4, 5}));
    QCOMPARE(f.Ids(9), (QList<qint32>{3, 6}));
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    QCOMPARE(f.analyses.target.Categories()[7].label, language.GetText(38000));
    QCOMPARE(f.analyses.target.Categories()[9].label, language.GetText(38020));
    // Three rings, so three lines of legend, A, B, C from the centre, one
    // cell apart: radii 32, 96, 160.
    const int th = PictureSurface::LineHeight(PictureSurface::Font(9));
    QCOMPARE(picture.height(), picture.width() + 3 * th + 5);
    QCOMPARE(f.analyses.target.Categories()[9].radius, 160);
    QCOMPARE(picture.width(), 2 * 64 + 2 * 160 + 1);

    // Back with the negative question, the five rings return.
    f.test.questions.List().SetSelected(QuestionRecord::Target, {true, true});
    f.analyses.target.Draw(picture);
    QCOMPARE(f.analyses.target.Rings(), (std::vector<int>{0, 4, 5, 3, 6}));
    QCOMPARE(f.Ids(0), QList<qint32>{1});
}

void TestTargetDiagram::published_data()
{
    QTest::addColumn<QList<quint32>>("a");
    QTest::addColumn<QList<quint32>>("r");
    QTest::addColumn<QList<int>>("slots");
    // Liked most L = a, liked least D = r over eight subjects: both means 2,
    // both sample deviations sqrt(24 / 7) = 1.8516, so zA = (L - 2) / 1.8516
    // and zR = (D - 2) / 1.8516; SP = zA - zR and SI = zA + zR (means 0,
    // deviations 1.5 and 1.3229) standardised once more:
    //  1  L 5 D 0  zA  1.62 zR -1.08  zSP  1.80 zSI  0.41  popular
    //  2  L 0 D 1  zA -1.08 zR -0.54  zSP -0.36 zSI -1.22  neglected (L = 0)
    //  3  L 1 D 4  zA -0.54 zR  1.08  zSP -1.08 zSI  0.41  rejected
    //  4  L 2 D 5  zA  0    zR  1.62  zSP -1.08 zSI  1.22  zA = 0 is not
    //     below the mean: not rejected, outside the average band: unclassified
    //  5  L 3 D 1  zA  0.54 zR -0.54  zSP  0.72 zSI  0     unclassified
    //  6  L 4 D 3  zA  1.08 zR  0.54  zSP  0.36 zSI  1.22  controversial
    //  7  L 1 D 0  zA -0.54 zR -1.08  zSP  0.36 zSI -1.22  both below the
    //     mean, but named once: not neglected as published; average
    //  8  L 0 D 2  zA -1.08 zR  0    zSP -0.72 zSI -0.82  unclassified
    QTest::newRow("eight subjects") << QList<quint32>{5, 0, 1, 2, 3, 4, 1, 0} << QList<quint32>{0, 1, 4, 5, 1, 3, 0, 2}
                                    << QList<int>{0, 5, 4, 10, 10, 3, 6, 10};
}

void TestTargetDiagram::published()
{
    QFETCH(QList<quint32>, a);
    QFETCH(QList<quint32>, r);
    QFETCH(QList<int>, slots);
    TargetDiagram::Counts counts;
    counts.acceptances.assign(a.begin(), a.end());
    counts.rejections.assign(r.begin(), r.end());
    const std::vector<int> got = TargetDiagram::Slots(CategoryScheme::Published, counts);
    QCOMPARE(QList<int>(got.begin(), got.end()), slots);
}

void TestTargetDiagram::publishedWithoutSpread()
{
    // Acceptances and rejections that rise together give everybody the same
    // preference, and opposite ones the same impact: neither can be
    // standardised again, and the message says which.
    const InterfaceLanguage& language = InterfaceLanguage::Active();
    const struct
    {
        std::vector<quint32> a, r;
        QString message;
    } flat[] = {
        {{0, 1, 2}, {0, 1, 2}, language.GetError(38040)},
        {{0, 2, 4}, {3, 2, 1}, language.GetError(38050)},
        // Counts without spread say so first, as preference and impact do.
        {{0, 2, 4}, {0, 0, 0}, language.GetError(33010)},
    };
    for (const auto& c : flat)
    {
        TargetDiagram::Counts counts;
        counts.acceptances = c.a;
        counts.rejections = c.r;
        QCOMPARE(ErrorOf([&] { TargetDiagram::Slots(CategoryScheme::Published, counts); }), c.message);
        const std::optional<std::vector<TargetDiagram::Score>> scores = TargetDiagram::TryStandardise(c.a, c.r);
        QVERIFY(!scores || !TargetDiagram::TryStandardiseAgain(*scores));
    }

    // Everybody rejects whom they accept: rejections received equal
    // acceptances received, preference is 0 for everybody. The diagram is
    // not drawn and says why.
    SixCategories f;
    f.analyses.target.scheme.SetValue(CategoryScheme::Published, false);
    for (qint32 chooser = 1; chooser <= 6; ++chooser)
        for (qint32 rank = 1; rank <= 3; ++rank)
            f.test.choices.SetChoices(2, rank, chooser, f.test.choices.GetChoices(1, rank, chooser));
    QImage picture = PictureSurface::Make(1000, 1000);
    picture.fill(Qt::black);
    QCOMPARE(ErrorOf([&] { f.analyses.target.Draw(picture); }), language.GetError(38040));
    QCOMPARE(picture.pixel(500, 500), kWhite);
}

void TestTargetDiagram::schemesStoredAsClosest()
{
    // The analysis section holds 1 for the last two schemes, as earlier
    // readers know them; only the record tells them apart, and only on top
    // of a 1.
    CategoryScheme scheme;
    QVERIFY(!scheme.Record());
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    FileStream stream(&buffer, QStringLiteral("memory.KalCir"));
    std::optional<QByteArray> records[CategoryScheme::kSchemes];
    for (const int value : {CategoryScheme::Probability, CategoryScheme::Published})
    {
        scheme.SetValue(value, false);
        buffer.buffer().clear();
        buffer.seek(0);
        scheme.ToFile(stream);
        QCOMPARE(buffer.data(), QByteArray("\x01", 1));
        records[value] = scheme.Record();
        QVERIFY(records[value]);
    }
    QCOMPARE(records[CategoryScheme::Probability], QByteArray("\x01", 1));
    QCOMPARE(records[CategoryScheme::Published], QByteArray("\x02", 1));

    const struct
    {
        char stored;
        std::optional<QByteArray> record;
        int value;
    } reads[] = {
        {1, records[CategoryScheme::Probability], CategoryScheme::Probability},
        {1, records[CategoryScheme::Published], CategoryScheme::Published},
        {1, std::nullopt, CategoryScheme::Preference},
        {1, QByteArray("\x07", 1), CategoryScheme::Preference},
        {1, QByteArray("\x02\x00", 2), CategoryScheme::Preference},
        {0, records[CategoryScheme::Published], CategoryScheme::Frequency},
        // A 2 or 3 in the section was never written for the last two schemes.
        {2, std::nullopt, CategoryScheme::Preference},
        {3, std::nullopt, CategoryScheme::Preference},
    };
    for (const auto& read : reads)
    {
        buffer.buffer() = QByteArray(1, read.stored);
        buffer.seek(0);
        CategoryScheme back;
        back.FromFile(stream);
        back.FromRecord(read.record);
        QCOMPARE(back.GetValue(), read.value);
    }
}

void TestTargetDiagram::minimumRadius()
{
    const QList<qint32> large{32, 37, 46, 55, 65};
    const QList<qint32> small{22, 26, 32, 38, 45};
    for (qint32 n = 1; n <= 5; ++n)
    {
        QCOMPARE(Category::RadiusMin(n, 999, 64), large[n - 1]);
        QCOMPARE(Category::RadiusMin(n, 999, 44), small[n - 1]);
    }
    QCOMPARE(Category::RadiusMin(0, 100, 64), 164);
}

void TestTargetDiagram::equalise_data()
{
    QTest::addColumn<QList<qint32>>("minimum");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QList<qint32>>("radii");
    QTest::newRow("one subject each") << QList<qint32>{32, 32, 32, 32, 32, 32} << 64
                                      << QList<qint32>{32, 96, 160, 224, 288, 352};
    QTest::newRow("five in the outermost")
        << QList<qint32>{64, 128, 192, 256, 320, 65} << 64 << QList<qint32>{64, 128, 192, 256, 320, 384};
    QTest::newRow("crowded outer ring pushes inwards")
        << QList<qint32>{22, 66, 110, 200} << 44 << QList<qint32>{68, 112, 156, 200};
    QTest::newRow("crowded middle ring") << QList<qint32>{32, 96, 300, 32, 96} << 64
                                         << QList<qint32>{172, 236, 300, 364, 428};
}

void TestTargetDiagram::equalise()
{
    QFETCH(QList<qint32>, minimum);
    QFETCH(int, cell);
    QFETCH(QList<qint32>, radii);
    std::vector<qint32> values(minimum.begin(), minimum.end());
    TargetDiagram::EqualiseRadii(values, cell);
    QCOMPARE(QList<qint32>(values.begin(), values.end()), radii);
}

void TestTargetDiagram::positions()
{
    const QPoint c(500, 400);
    QCOMPARE(TargetDiagram::Positions(c, 100, 1), std::vector<QPoint>{QPoint(501, 500)});
    const std::vector<QPoint> three{QPoint(400, 401), QPoint(501, 500), QPoint(600, 400)};
    QCOMPARE(TargetDiagram::Positions(c, 100, 3), three);
}

void TestTargetDiagram::categoriesOfBothAlgorithms()
{
    SixCategories f;
    f.analyses.target.Prepare(f.test.subjects.List());
    for (int slot = 0; slot < 6; ++slot)
        QCOMPARE(f.Ids(slot), QList<qint32>{slot + 1});
    QCOMPARE(f.analyses.target.Categories()[4].label, InterfaceLanguage::Active().GetText(21140));

    // Preference and impact over the same answers (acceptances 4 2 0 1 1 0,
    // rejections 0 1 1 1 4 0).
    f.analyses.target.scheme.SetValue(1, false);
    f.analyses.target.Prepare(f.test.subjects.List());
    QCOMPARE(f.Ids(0), QList<qint32>{1});
    QCOMPARE(f.Ids(4), QList<qint32>{5});
    QCOMPARE(f.Ids(5), QList<qint32>{6});
    QCOMPARE(f.Ids(3), QList<qint32>{});
    QCOMPARE(f.Ids(6), (QList<qint32>{2, 3, 4}));
    QCOMPARE(f.analyses.target.Categories()[4].label, InterfaceLanguage::Active().GetText(21210));
    // Rings A, B, C, D, E from the centre: slots 0, 4, 5, 3, 6.
    QCOMPARE(f.analyses.target.Categories()[0].radius, 32);
    QCOMPARE(f.analyses.target.Categories()[4].radius, 96);
    QCOMPARE(f.analyses.target.Categories()[5].radius, 160);
    QCOMPARE(f.analyses.target.Categories()[3].radius, 224);
    QCOMPARE(f.analyses.target.Categories()[6].radius, 288);

    // Leaving every question out puts everybody into F) Neglected.
    f.analyses.target.scheme.SetValue(0, false);
    f.test.questions.List().SetSelected(QuestionRecord::Target, {false, false});
    f.analyses.target.Prepare(f.test.subjects.List());
    QCOMPARE(f.Ids(5), (QList<qint32>{1, 2, 3, 4, 5, 6}));
}

void TestTargetDiagram::drawsSixRings()
{
    SixCategories f;
    f.Subject(2).sex.SetValue(1, false);
    QImage picture = PictureSurface::Make(1000, 1000);
    f.analyses.target.Draw(picture);

    const int th = PictureSurface::LineHeight(PictureSurface::Font(9));
    const int legend = 6 * th + 5;
    QCOMPARE(picture.size(), QSize(833, 833 + legend));
    // Frame and legend separator.
    QCOMPARE(picture.pixel(0, 0), kBlack);
    QCOMPARE(picture.pixel(832, 832 + legend), kBlack);
    QCOMPARE(picture.pixel(416, 832), kBlack);
    QCOMPARE(picture.pixel(416, 831), kWhite);

    // Centre (416, 416). The outermost ring (radius 352) ends half a cell
    // further out; the innermost (radius 32) at 64.
    QCOMPARE(picture.pixel(32, 416), kBlack);
    QCOMPARE(picture.pixel(31, 416), kWhite);
    QCOMPARE(picture.pixel(800, 416), kBlack);
    QCOMPARE(picture.pixel(416, 352), kBlack);
    QCOMPARE(picture.pixel(416, 480), kBlack);
    QCOMPARE(picture.pixel(350, 416), kWhite);

    // One subject per ring, straight below the centre (cosine rounding up
    // gives x + 1): subject 1 a circle at radius 32, subject 2 a square at 96.
    QCOMPARE(picture.pixel(417 - 18, 448), kPink);
    QCOMPARE(picture.pixel(417 - 22, 448), kBlack);
    QCOMPARE(picture.pixel(417 - 22, 448 - 22), kWhite);
    QCOMPARE(picture.pixel(417 - 22, 512 - 22), kBlack);
    QCOMPARE(picture.pixel(417 + 22, 512 + 22), kBlack);
    QCOMPARE(picture.pixel(417 - 21, 512 - 21), kTurquoise);
    QCOMPARE(picture.pixel(417 + 23, 512), kWhite);
    // Subject 6 on the outermost ring.
    QCOMPARE(picture.pixel(417 - 18, 768), kPink);
}

void TestTargetDiagram::drawsWithoutSpread()
{
    // A new test: positive questions only and no answers, so nobody received
    // a rejection. The diagram is not drawn and the message says why.
    Fixture f;
    f.analyses.target.scheme.SetValue(1, false);
    QImage picture = PictureSurface::Make(1000, 1000);
    picture.fill(Qt::black);
    QCOMPARE(ErrorOf([&] { f.analyses.target.Draw(picture); }), InterfaceLanguage::Active().GetError(33000));
    QCOMPARE(picture.pixel(500, 500), kWhite);
}

void TestTargetDiagram::smallSubjects()
{
    SixCategories f;
    f.analyses.target.subjectsSize.SetValue(1, true);
    QImage picture = PictureSurface::Make(1000, 1000);
    f.analyses.target.Draw(picture);
    // Cell 44: radii 22, 66, ..., 242; W = 88 + 484.
    QCOMPARE(f.analyses.target.Categories()[5].radius, 242);
    QCOMPARE(picture.width(), 573);
    // Centre (286, 286); subject 1 at (287, 308), a circle of 28 pixels.
    QCOMPARE(picture.pixel(287 - 14, 308), kBlack);
    QCOMPARE(picture.pixel(287 - 12, 308), kPink);
    QCOMPARE(picture.pixel(287 - 15, 308), kWhite);
}

void TestTargetDiagram::selfChoiceLeavesWhitePicture()
{
    SixCategories f;
    f.test.choices.SetChoices(2, 2, 4, 4);
    QImage picture = PictureSurface::Make(1000, 1000);
    QCOMPARE(ErrorOf([&] { f.analyses.target.Draw(picture); }), SocioError(50090, {4}).Message());
    QCOMPARE(picture.size(), QSize(1000, 1000));
    QCOMPARE(picture.pixel(0, 0), kWhite);
    QCOMPARE(picture.pixel(500, 500), kWhite);
}

void TestTargetDiagram::options()
{
    Fixture f;
    TargetDiagram& target = f.analyses.target;
    QVERIFY(target.scheme.IsRankPositive());
    QVERIFY(target.subjectsSize.IsLarge());
    QCOMPARE(target.subjectsSize.GetCell(), 64);
    QCOMPARE(target.subjectsSize.GetSubject(), 44);

    QCOMPARE(target.scheme.Texts().size(), 4);
    QCOMPARE(target.scheme.Texts().at(1), InterfaceLanguage::Active().GetText(22130));
    QCOMPARE(target.scheme.Texts().at(2), InterfaceLanguage::Active().GetText(33100));
    QCOMPARE(target.scheme.Texts().at(3), InterfaceLanguage::Active().GetText(38060));
    QCOMPARE(target.scheme.GetValue(), 0);
    target.scheme.Choose(1);
    QVERIFY(!target.scheme.IsRankPositive());
    // The categorisation is stored with the test: closing must not lose it.
    QVERIFY(target.IsChangedByUser());
    QVERIFY(f.analyses.IsChangedByUser());

    QCOMPARE(target.subjectsSize.Texts().at(1), InterfaceLanguage::Active().GetText(22330));
    target.subjectsSize.Choose(1);
    QCOMPARE(target.subjectsSize.GetCell(), 44);
    QCOMPARE(target.subjectsSize.GetSubject(), 28);
    QVERIFY(target.IsChangedByUser());
    QVERIFY(f.analyses.IsChangedByUser());

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    FileStream stream(&buffer, QStringLiteral("memory.KalCir"));
    target.ToFile(stream);
    QCOMPARE(buffer.data(), QByteArray("\x01\x01", 2));
    QVERIFY(!target.IsChangedByUser());

    Fixture g;
    buffer.seek(0);
    g.analyses.target.FromFile(stream);
    QVERIFY(!g.analyses.target.scheme.IsRankPositive());
    QVERIFY(!g.analyses.target.subjectsSize.IsLarge());
    QVERIFY(!g.analyses.target.IsChangedByUser());

    target.subjectsSize.SetValue(0, true);
    g.analyses.target.TakeData(target);
    QVERIFY(g.analyses.target.subjectsSize.IsLarge());
    QVERIFY(g.analyses.target.IsChangedByUser());
}

KC_TEST_MAIN(TestTargetDiagram)
#include "test_targetdiagram.moc"
