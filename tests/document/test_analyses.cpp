#include "bargraph/bargraphpainter.h"
#include "document/sociometrictest.h"
#include "document/testanalyses.h"
#include "language/interfacelanguage.h"
#include "model/filestream.h"
#include "picture/picturesurface.h"
#include "subjects/subjectrecord.h"
#include "tests/testsupport.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include <functional>

namespace
{
using TestSupport::ErrorOf;

QString Failure(const char* module)
{
    return InterfaceLanguage::Active().GetMessage(50020, {module});
}

// A test with ten answers per question and its analyses beside it.
struct Fixture
{
    SociometricTest test;
    TestAnalyses& analyses = test.analyses;

    Fixture() { test.answers.number.SetValue(10, false); }

    // Fills the subject list the way the sociogram does before asking for
    // the connections.
    void ListSubjects()
    {
        analyses.ListedSubjects().clear();
        for (SubjectRecord& subject : test.subjects.List().Get())
            analyses.ListedSubjects().emplace_back(subject);
    }

    // "chooser>chosen:forward,backward,m|-" for every connection, in order.
    QString Connections() const
    {
        QStringList out;
        for (const Connection& c : analyses.sociogram.Connections())
            out << QStringLiteral("%1>%2:%3,%4,%5")
                       .arg(c.Chooser()->id.GetValue())
                       .arg(c.Chosen()->id.GetValue())
                       .arg(c.Choice().forward.GetValue())
                       .arg(c.Choice().backward.GetValue())
                       .arg(c.Choice().mutual ? "m" : "-");
        return out.join(QLatin1Char(';'));
    }
};

// A stream over memory holding an empty header and section table.
struct MemoryFile
{
    QBuffer buffer;
    FileStream stream{&buffer, QStringLiteral("memory.KalCir")};
    MemoryFile()
    {
        buffer.open(QIODevice::ReadWrite);
        buffer.write(QByteArray(126, '\0'));
    }
};

struct Choice
{
    int question; // 1-based
    int rank;     // 0-based answer position
    int chooser;
    int chosen;
};
} // namespace

Q_DECLARE_METATYPE(QList<Choice>)

class TestTestAnalyses : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mergesChoices_data();
    void mergesChoices();
    void connectionsFollowPolarityAndSelection();
    void missingSubjectLeavesListUnchanged();
    void setPen_data();
    void setPen();
    void sortWithoutRuleFails();
    void sectionRoundTrip();
    void versionOneSectionKeepsMetricOrder();
    void damagedPictureSizeIsRefused();
    void ordersOutsideTheirListsReadAsDefault_data();
    void ordersOutsideTheirListsReadAsDefault();
    void changesAndTakeData();
};

void TestTestAnalyses::mergesChoices_data()
{
    QTest::addColumn<QList<Choice>>("choices");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mutual, first and third") << QList<Choice>{{1, 0, 1, 2}, {1, 2, 2, 1}} << "1>2:1,3,m";
    QTest::newRow("better rank in the next question") << QList<Choice>{{1, 1, 3, 4}, {2, 0, 3, 4}} << "3>4:1,0,-";
    QTest::newRow("third, then second") << QList<Choice>{{1, 2, 3, 4}, {2, 1, 3, 4}} << "3>4:2,0,-";
    QTest::newRow("a rank never worsens") << QList<Choice>{{1, 0, 3, 4}, {2, 2, 3, 4}} << "3>4:1,0,-";
    QTest::newRow("tenth answer counts as third") << QList<Choice>{{1, 9, 5, 6}} << "5>6:3,0,-";
    // The scan runs rank before subject: subject 2's first answer comes
    // before subject 1's second, so 2 is the chooser.
    QTest::newRow("chooser is the first in scan order") << QList<Choice>{{1, 1, 1, 2}, {1, 0, 2, 1}} << "2>1:1,2,m";
    QTest::newRow("pairs keep their order")
        << QList<Choice>{{1, 0, 1, 2}, {1, 0, 3, 1}, {2, 0, 2, 1}, {2, 1, 1, 3}} << "1>2:1,1,m;3>1:1,2,m";
}

void TestTestAnalyses::mergesChoices()
{
    QFETCH(QList<Choice>, choices);
    QFETCH(QString, expected);
    Fixture f;
    for (const Choice& c : choices)
        f.test.choices.SetChoices(c.question, c.rank + 1, c.chooser, c.chosen);
    f.ListSubjects();
    f.analyses.sociogram.GetConnections(true);
    QCOMPARE(f.Connections(), expected);

    // Direct calls in the same order give the same list as the rebuild.
    Fixture direct;
    direct.ListSubjects();
    QList<Choice> ordered = choices;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Choice& a, const Choice& b)
                     { return std::tie(a.question, a.rank, a.chooser) < std::tie(b.question, b.rank, b.chooser); });
    for (const Choice& c : ordered)
        direct.analyses.sociogram.SetConnection(c.chooser, c.chosen, c.rank);
    QCOMPARE(direct.Connections(), expected);
}

void TestTestAnalyses::connectionsFollowPolarityAndSelection()
{
    Fixture f;
    QuestionList& questions = f.test.questions.List();
    questions.GetSelected(1).type.SetValue(0, true); // question 2 negative
    questions.GetSelected(2).sociogramAnalysis.ToGraph(false);
    f.test.choices.SetChoices(1, 1, 1, 2);
    f.test.choices.SetChoices(2, 1, 3, 4);
    f.test.choices.SetChoices(3, 1, 5, 6); // positive, not selected for the sociogram
    f.ListSubjects();

    f.analyses.sociogram.GetConnections(true);
    QCOMPARE(f.Connections(), QStringLiteral("1>2:1,0,-"));
    f.analyses.sociogram.GetConnections(true); // rebuilt, not doubled
    QCOMPARE(f.Connections(), QStringLiteral("1>2:1,0,-"));
    f.analyses.sociogram.GetConnections(false);
    QCOMPARE(f.Connections(), QStringLiteral("3>4:1,0,-"));

    questions.GetSelected(0).sociogramAnalysis.ToGraph(false);
    f.analyses.sociogram.GetConnections(true);
    QCOMPARE(f.Connections(), QString());
}

void TestTestAnalyses::missingSubjectLeavesListUnchanged()
{
    Fixture f;
    f.ListSubjects();
    f.analyses.sociogram.SetConnection(1, 2, 0);
    const QString before = f.Connections();
    for (auto [chooser, chosen] : {std::pair{1, 11}, std::pair{11, 1}, std::pair{3, 3}})
    {
        QCOMPARE(ErrorOf([&] { f.analyses.sociogram.SetConnection(chooser, chosen, 0); }),
                 Failure("DGraph::SetConnection()"));
        QCOMPARE(f.Connections(), before);
    }

    // A choice naming a subject beyond the list fails the rebuild the same way.
    f.analyses.ListedSubjects().pop_back();
    f.test.choices.SetChoices(1, 1, 3, 10);
    QCOMPARE(ErrorOf([&] { f.analyses.sociogram.GetConnections(true); }), Failure("DGraph::SetConnection()"));
}

void TestTestAnalyses::setPen_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("whiteBrush");

    QTest::newRow("none leaves the surface") << -1 << 7 << int(Qt::DashDotLine) << false;
    QTest::newRow("first") << 0 << 2 << int(Qt::SolidLine) << true;
    QTest::newRow("second") << 1 << 1 << int(Qt::SolidLine) << true;
    QTest::newRow("third") << 2 << 1 << int(Qt::DotLine) << true;
    QTest::newRow("fifth") << 4 << 1 << int(Qt::DotLine) << true;
}

void TestTestAnalyses::setPen()
{
    QFETCH(int, rank);
    QFETCH(int, width);
    QFETCH(int, style);
    QFETCH(bool, whiteBrush);

    QImage image(4, 4, QImage::Format_RGB32);
    QPainter surface(&image);
    surface.setPen(QPen(QBrush(Qt::blue), 7, Qt::DashDotLine));
    surface.setBrush(Qt::black);
    ChoiceRank code;
    if (rank >= 0)
        code.SetFromAnswer(rank);
    code.SetPen(surface);
    QCOMPARE(surface.pen().width(), width);
    QCOMPARE(int(surface.pen().style()), style);
    QCOMPARE(surface.pen().color(), QColor(Qt::blue)); // the colour is the sociogram's
    QCOMPARE(surface.brush().color(), whiteBrush ? QColor(255, 255, 255) : QColor(Qt::black));
}

void TestTestAnalyses::sortWithoutRuleFails()
{
    Fixture f;
    ListedSubject a(f.test.subjects.List().Get()[0]);
    ListedSubject b(f.test.subjects.List().Get()[1]);
    QCOMPARE(ErrorOf([&] { (void)(a < b); }), Failure("DGraphListSubj::operator<()"));
    a.SortBy(f.analyses.bar);
    QVERIFY(a.Order() == &f.analyses.bar);
    QCOMPARE(ErrorOf([&] { (void)(a < b); }), QString());
    a.SortBy(f.analyses.metrics);
    QVERIFY(a.Order() == &f.analyses.metrics);
    QCOMPARE(ErrorOf([&] { (void)(a < b); }), QString());
}

void TestTestAnalyses::sectionRoundTrip()
{
    Fixture f;
    TestAnalyses& g = f.analyses;
    g.bar.type.SetValue(1, true);
    g.bar.order.SetValue(2, true);
    g.bar.scale.SetValue(1, true);
    g.target.scheme.SetValue(1, true);
    g.target.subjectsSize.SetValue(1, true);
    g.sociogram.type.SetValue(1, true);
    g.sociogram.subjectsSize.SetValue(1, true);
    g.sociogram.size.Set(1234, 567, true);
    g.sociogram.elastic.SetValue(1, true);
    g.metrics.order.SetValue(3, true);
    QVERIFY(g.IsChangedByUser());

    MemoryFile file;
    g.ToFile(file.stream);
    QVERIFY(!g.IsChangedByUser());
    const QByteArray bytes = file.buffer.data();
    QCOMPARE(bytes.size(), 126 + 17);
    QCOMPARE(bytes.mid(78, 8), TestSupport::Int64(126));
    QCOMPARE(bytes.mid(126), QByteArray::fromHex("01020101010101") + TestSupport::Int32(1234) +
                                 TestSupport::Int32(567) + QByteArray::fromHex("0103"));

    Fixture r;
    r.analyses.FromFile(file.stream, 2);
    const TestAnalyses& h = r.analyses;
    QCOMPARE(QList<int>({h.bar.type.GetValue(), h.bar.order.GetValue(), h.bar.scale.GetValue(),
                         h.target.scheme.GetValue(), h.target.subjectsSize.GetValue(), h.sociogram.type.GetValue(),
                         h.sociogram.subjectsSize.GetValue(), h.sociogram.size.Width(), h.sociogram.size.Height(),
                         h.sociogram.elastic.GetValue(), h.metrics.order.GetValue()}),
             QList<int>({1, 2, 1, 1, 1, 1, 1, 1234, 567, 1, 3}));
    QVERIFY(!h.IsChangedByUser()); // reading is not a change by the user
}

void TestTestAnalyses::versionOneSectionKeepsMetricOrder()
{
    MemoryFile file;
    file.buffer.seek(78);
    file.buffer.write(TestSupport::Int64(126));
    file.buffer.seek(126);
    file.buffer.write(QByteArray::fromHex("00010000000000") + TestSupport::Int32(900) + TestSupport::Int32(700) +
                      QByteArray::fromHex("00"));
    file.buffer.write(QByteArray::fromHex("02")); // not part of a version 1 section

    Fixture f;
    f.analyses.metrics.order.SetValue(1, false);
    f.analyses.FromFile(file.stream, 1);
    QCOMPARE(f.analyses.bar.order.GetValue(), 1);
    QCOMPARE(f.analyses.sociogram.size.Width(), 900);
    QCOMPARE(f.analyses.sociogram.size.Height(), 700);
    QCOMPARE(f.analyses.metrics.order.GetValue(), 1);
    QCOMPARE(file.stream.Position(), qint64(126 + 16));

    // A section cut short is reported by the element that could not be read.
    QBuffer shortBuffer;
    shortBuffer.setData(file.buffer.data().left(126 + 7));
    shortBuffer.open(QIODevice::ReadOnly);
    FileStream shortStream(&shortBuffer, QStringLiteral("short.KalCir"));
    QCOMPARE(ErrorOf([&] { f.analyses.FromFile(shortStream, 1); }),
             InterfaceLanguage::Active().GetMessage(60010, {"DElemInt32::FromFile()"}));
}

void TestTestAnalyses::damagedPictureSizeIsRefused()
{
    // Any size the program stores lies within 400..4000; anything else would
    // make the sociogram's picture unusable or huge.
    for (qint32 width : {0, -5, 399, 4001, 2000000000})
    {
        MemoryFile file;
        file.buffer.seek(78);
        file.buffer.write(TestSupport::Int64(126));
        file.buffer.seek(126);
        file.buffer.write(QByteArray(7, '\0') + TestSupport::Int32(width) + TestSupport::Int32(600) +
                          QByteArray(2, '\0'));
        Fixture f;
        QCOMPARE(ErrorOf([&] { f.analyses.FromFile(file.stream, 2); }),
                 InterfaceLanguage::Active().GetMessage(60020, {"memory.KalCir"}));
        QCOMPARE(f.analyses.sociogram.size.Width(), 800);
    }
}

void TestTestAnalyses::ordersOutsideTheirListsReadAsDefault_data()
{
    QTest::addColumn<int>("barOrder");
    QTest::addColumn<int>("metricsOrder");
    QTest::addColumn<int>("barRead");
    QTest::addColumn<int>("metricsRead");
    QTest::newRow("just past the lists") << 3 << 5 << 0 << 0;
    QTest::newRow("negative") << -1 << -128 << 0 << 0;
    QTest::newRow("far past") << 127 << 100 << 0 << 0;
    QTest::newRow("in the lists") << 2 << 4 << 2 << 4;
}

void TestTestAnalyses::ordersOutsideTheirListsReadAsDefault()
{
    QFETCH(int, barOrder);
    QFETCH(int, metricsOrder);
    QFETCH(int, barRead);
    QFETCH(int, metricsRead);
    Fixture source;
    source.test.choices.SetChoices(1, 1, 1, 2);
    source.test.choices.SetChoices(1, 2, 3, 2);
    QByteArray bytes = source.test.file.ToBytes();
    const qint64 section = qFromLittleEndian<qint64>(bytes.constData() + 78);
    bytes[section + 1] = char(barOrder);
    bytes[section + 16] = char(metricsOrder);
    bytes[section] = char(9); // the bar graph's type keeps its own rule

    Fixture f;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    f.test.file.Read(buffer, QStringLiteral("orders.KalCir"));
    QCOMPARE(f.analyses.bar.order.GetValue(), barRead);
    QCOMPARE(f.analyses.metrics.order.GetValue(), metricsRead);
    QCOMPARE(f.analyses.bar.type.GetValue(), 9);
    QVERIFY(!f.test.IsChangedByUser());

    f.analyses.bar.type.SetValue(0, false);
    QImage picture = PictureSurface::Make(1000, 1000);
    QCOMPARE(ErrorOf([&] { BarGraphPainter::Draw(f.analyses.bar, picture); }), QString());
    QCOMPARE(ErrorOf([&] { f.analyses.metrics.Draw(picture); }), QString());
}

void TestTestAnalyses::changesAndTakeData()
{
    Fixture f;
    QVERIFY(!f.analyses.IsChangedByUser());
    f.analyses.sociogram.size.Set(1000, 700, true);
    QVERIFY(f.analyses.IsChangedByUser());
    f.analyses.sociogram.elastic.SetValue(1, true);
    // The moving mode alone is stored with the test, so it is a change too.
    Fixture g;
    g.analyses.sociogram.elastic.SetValue(1, true);
    QVERIFY(g.analyses.IsChangedByUser());

    Fixture other;
    other.analyses.TakeData(f.analyses);
    QCOMPARE(other.analyses.sociogram.size.Width(), 1000);
    QCOMPARE(other.analyses.sociogram.elastic.GetValue(), 1);
    QVERIFY(other.analyses.IsChangedByUser()); // the change state travels with the value
    QCOMPARE(&other.analyses.Choices(), &other.test.choices);
}

KC_TEST_MAIN(TestTestAnalyses)
#include "test_analyses.moc"
