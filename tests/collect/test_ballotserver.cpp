#include "answers/answerpick.h"
#include "collect/ballotserver.h"
#include "document/personalcodes.h"
#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "tests/testsupport.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>

namespace
{
using Headers = QList<std::pair<QByteArray, QByteArray>>;

// The codes of the four pupils of the class below.
const QStringList kCodes{QStringLiteral("7KQ3XDM"), QStringLiteral("A0C1E2G"), QStringLiteral("HJKMNPR"),
                         QStringLiteral("TUVWXY9")};
// A name to escape: it holds every character HTML gives a meaning.
const QString kTrickyName = QStringLiteral("<b>&\"x'");

// Two questions of two answers; four pupils: Rossi Anna, the tricky name,
// Verdi Ugo and a pupil without a name, whom nobody can choose.
void MakeClass(SociometricTest& test)
{
    test.questions.List().SetSize(2, true);
    test.questions.List().GetSelected(0).text.UserUpdate(QStringLiteral("Whom would you invite <i>home</i>?"));
    test.questions.List().GetSelected(1).text.UserUpdate(QStringLiteral("Whom would you not sit with?"));
    test.answers.number.SetValue(2, true);
    SubjectList& list = test.subjects.List();
    list.SetSize(4, true);
    list.GetSelected(0).name.Surname().UserUpdate(QStringLiteral("Rossi"));
    list.GetSelected(0).name.Name().UserUpdate(QStringLiteral("Anna"));
    list.GetSelected(1).name.Surname().UserUpdate(kTrickyName);
    list.GetSelected(2).name.Surname().UserUpdate(QStringLiteral("Verdi"));
    list.GetSelected(2).name.Name().UserUpdate(QStringLiteral("Ugo"));
    PersonalCodes::Store(test.tags, kCodes, true);
}

struct Response
{
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QHash<QByteArray, QByteArray> headers;
};

// The answer of the server to one request, read whole.
Response Fetch(QNetworkAccessManager& manager, const QByteArray& method, const QUrl& url, const QByteArray& body = {},
               const Headers& headers = {})
{
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(10000);
    Response response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.error = reply->error();
    response.body = reply->readAll();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.insert(name.toLower(), value);
    reply->deleteLater();
    return response;
}

const Headers kForm{{"Content-Type", "application/x-www-form-urlencoded"}};

QByteArray TokenIn(const QByteArray& page)
{
    static const QRegularExpression token(QStringLiteral("name=\"token\" value=\"([0-9a-f]+)\""));
    return token.match(QString::fromUtf8(page)).captured(1).toLatin1();
}

// The values a drop-down list offers, and the one it has selected.
QStringList Options(const QByteArray& page, const QString& field, QString* selected = nullptr)
{
    const QString html = QString::fromUtf8(page);
    const qsizetype start = html.indexOf(QStringLiteral("<select id=\"%1\"").arg(field));
    const qsizetype end = html.indexOf(QStringLiteral("</select>"), start);
    if (start < 0 || end < 0)
        return {};
    static const QRegularExpression option(QStringLiteral("<option value=\"([0-9]*)\"( selected)?>"));
    QStringList values;
    for (const QRegularExpressionMatch& match : option.globalMatch(html.mid(start, end - start)))
    {
        values << match.captured(1);
        if (selected && !match.captured(2).isEmpty())
            *selected = match.captured(1);
    }
    return values;
}
} // namespace

class TestBallotServer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void answersArriveAndCanBeChanged();
    void refusedRequests_data();
    void refusedRequests();
    void requestTooLargeForAConnection();
    void namesAreEscaped();
    void languageFollowsTheBrowser_data();
    void languageFollowsTheBrowser();
    void wrongCodesSlowDown();
    void connectionsAreBounded_data();
    void connectionsAreBounded();
    void requestsAreBounded();
    void listensOnlyWhileRunning();

private:
    QUrl Url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path)); }
    // Every response forbids what the pages never need.
    static void CheckSafetyHeaders(const Response& response);

    std::unique_ptr<SociometricTest> test_;
    std::unique_ptr<BallotServer> server_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    quint16 port_ = 0;
    QDateTime now_;
};

void TestBallotServer::init()
{
    test_ = std::make_unique<SociometricTest>();
    MakeClass(*test_);
    server_ = std::make_unique<BallotServer>(
        BallotContent::Of(*test_, PersonalCodes::Load(test_->tags, test_->subjects.Count())),
        InterfaceLanguage::Italian);
    now_ = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
    server_->SetClock([this] { return now_; });
    port_ = server_->Start(QHostAddress::LocalHost, 0);
    QVERIFY(port_ != 0);
    manager_ = std::make_unique<QNetworkAccessManager>();
    manager_->setProxy(QNetworkProxy::NoProxy);
}

void TestBallotServer::cleanup()
{
    manager_.reset();
    server_.reset();
    test_.reset();
}

void TestBallotServer::CheckSafetyHeaders(const Response& response)
{
    QVERIFY(response.headers.value("content-security-policy").startsWith("default-src 'none';"));
    QVERIFY(response.headers.value("content-security-policy").contains("form-action 'self'"));
    QCOMPARE(response.headers.value("x-content-type-options"), QByteArray("nosniff"));
    QCOMPARE(response.headers.value("referrer-policy"), QByteArray("no-referrer"));
    QCOMPARE(response.headers.value("cache-control"), QByteArray("no-store"));
}

void TestBallotServer::answersArriveAndCanBeChanged()
{
    QSignalSpy arrived(server_.get(), &BallotServer::BallotArrived);

    // The code page tells nothing of the class.
    const Response codePage = Fetch(*manager_, "GET", Url("/"));
    QCOMPARE(codePage.status, 200);
    CheckSafetyHeaders(codePage);
    QVERIFY(codePage.body.contains("name=\"code\""));
    QVERIFY(!codePage.body.contains("Rossi") && !codePage.body.contains("Verdi"));
    const Response style = Fetch(*manager_, "GET", Url("/style.css"));
    QCOMPARE(style.status, 200);
    QVERIFY(style.headers.value("content-type").startsWith("text/css"));
    CheckSafetyHeaders(style);

    // Rossi's ballot, opened with the code typed in lower case: every
    // classmate with a name but herself, as the answers page sorts them.
    const Response ballot = Fetch(*manager_, "GET", Url("/b?code=7kq3xdm"));
    QCOMPARE(ballot.status, 200);
    CheckSafetyHeaders(ballot);
    QVERIFY(ballot.body.contains("Rossi Anna"));
    QStringList expected{QString()};
    for (const AnswerPick::Offer& offer :
         AnswerPick::Pickable(test_->subjects.List(), 4, {1, 1, {}}, test_->answers.subjectsSort.IsSurnameName()))
        expected << QString::number(offer.subject);
    QCOMPARE(expected.size(), 3);
    for (const QString field : {"q1a1", "q1a2", "q2a1", "q2a2"})
        QCOMPARE(Options(ballot.body, field), expected);
    QVERIFY(Options(ballot.body, "q1a3").isEmpty() && Options(ballot.body, "q3a1").isEmpty());
    const QByteArray token = TokenIn(ballot.body);
    QVERIFY(!token.isEmpty());

    const Response thanks =
        Fetch(*manager_, "POST", Url("/b"), "code=7KQ3XDM&token=" + token + "&q1a1=3&q1a2=2&q2a1=&q2a2=3", kForm);
    QCOMPARE(thanks.status, 200);
    CheckSafetyHeaders(thanks);
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(arrived.takeFirst().first().toInt(), 1);
    QCOMPARE(server_->Received().size(), 1);
    const ReceivedBallot first{1, {{3, 2}, {0, 3}}, now_};
    QCOMPARE(server_->Received().value(1), first);

    // Coming back shows the answers sent; sending again replaces them.
    const Response again = Fetch(*manager_, "GET", Url("/b?code=7KQ3XDM"));
    const QList<std::pair<QString, QString>> shown{{"q1a1", "3"}, {"q1a2", "2"}, {"q2a1", ""}, {"q2a2", "3"}};
    for (const auto& [field, value] : shown)
    {
        QString selected;
        Options(again.body, field, &selected);
        QCOMPARE(selected, value);
    }
    now_ = now_.addSecs(60);
    QCOMPARE(Fetch(*manager_, "POST", Url("/b"), "code=7KQ3XDM&token=" + TokenIn(again.body) + "&q1a1=2&q2a1=3", kForm)
                 .status,
             200);
    QCOMPARE(arrived.size(), 1);
    QCOMPARE(server_->Received().size(), 1);
    const ReceivedBallot second{1, {{2, 0}, {3, 0}}, now_};
    QCOMPARE(server_->Received().value(1), second);
}

void TestBallotServer::refusedRequests_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    const QByteArray form = "application/x-www-form-urlencoded";
    // TOKEN stands for the token of the second pupil's ballot, OTHER for the
    // first pupil's.
    const QByteArray valid = "code=A0C1E2G&token=TOKEN";

    QTest::newRow("ballot without a code") << QByteArray("GET") << "/b" << QByteArray() << QByteArray() << 400;
    QTest::newRow("ballot with an empty code")
        << QByteArray("GET") << "/b?code=" << QByteArray() << QByteArray() << 400;
    QTest::newRow("ballot with a wrong code")
        << QByteArray("GET") << "/b?code=XXXXXXX" << QByteArray() << QByteArray() << 403;
    QTest::newRow("answers without a code")
        << QByteArray("POST") << "/b" << form << QByteArray("token=TOKEN&q1a1=1") << 400;
    QTest::newRow("answers with a wrong code")
        << QByteArray("POST") << "/b" << form << QByteArray("code=XXXXXXX&token=TOKEN&q1a1=1") << 403;
    QTest::newRow("no token") << QByteArray("POST") << "/b" << form << QByteArray("code=A0C1E2G&q1a1=1") << 403;
    QTest::newRow("another pupil's token")
        << QByteArray("POST") << "/b" << form << QByteArray("code=A0C1E2G&token=OTHER&q1a1=1") << 403;
    QTest::newRow("a token altered") << QByteArray("POST") << "/b" << form
                                     << QByteArray("code=A0C1E2G&token=0TOKEN&q1a1=1") << 403;
    QTest::newRow("a subject outside the test") << QByteArray("POST") << "/b" << form << valid + "&q1a1=5" << 400;
    QTest::newRow("a subject without a name") << QByteArray("POST") << "/b" << form << valid + "&q1a1=4" << 400;
    QTest::newRow("subject 0") << QByteArray("POST") << "/b" << form << valid + "&q1a1=0" << 400;
    QTest::newRow("not a number") << QByteArray("POST") << "/b" << form << valid + "&q1a1=%2B1" << 400;
    QTest::newRow("choosing oneself") << QByteArray("POST") << "/b" << form << valid + "&q1a1=2" << 400;
    QTest::newRow("a classmate twice in a question")
        << QByteArray("POST") << "/b" << form << valid + "&q2a1=1&q2a2=1" << 400;
    QTest::newRow("a rank past the answers") << QByteArray("POST") << "/b" << form << valid + "&q1a3=1" << 400;
    QTest::newRow("a question past the test") << QByteArray("POST") << "/b" << form << valid + "&q3a1=1" << 400;
    QTest::newRow("a field of no ballot") << QByteArray("POST") << "/b" << form << valid + "&vote=1" << 400;
    QTest::newRow("a broken escape") << QByteArray("POST") << "/b" << form << valid + "&q1a1=%G1" << 400;
    QTest::newRow("an escape cut short") << QByteArray("POST") << "/b" << form << valid + "&q1a1=%3" << 400;
    QTest::newRow("not UTF-8") << QByteArray("POST") << "/b" << form << valid + "&q1a1=%FF" << 400;
    QTest::newRow("a field without a value") << QByteArray("POST") << "/b" << form << valid + "&q1a1" << 400;
    QTest::newRow("a field twice") << QByteArray("POST") << "/b" << form << valid + "&q1a1=1&q1a1=3" << 400;
    QTest::newRow("not a web form") << QByteArray("POST") << "/b" << QByteArray("text/plain") << valid + "&q1a1=1"
                                    << 415;
    QTest::newRow("a JSON body") << QByteArray("POST") << "/b" << QByteArray("application/json")
                                 << QByteArray("{\"code\":\"A0C1E2G\"}") << 415;
    QTest::newRow("a body over 16 KiB") << QByteArray("POST") << "/b" << form
                                        << valid + "&q1a1=1&pad=" + QByteArray(16 * 1024, 'a') << 413;
    QTest::newRow("a path outside the site") << QByteArray("GET") << "/admin" << QByteArray() << QByteArray() << 404;
    QTest::newRow("below the ballot") << QByteArray("GET") << "/b/x?code=A0C1E2G" << QByteArray() << QByteArray()
                                      << 404;
    QTest::newRow("answers sent elsewhere") << QByteArray("POST") << "/answers" << form << valid + "&q1a1=1" << 404;
    QTest::newRow("answers put") << QByteArray("PUT") << "/b" << form << valid + "&q1a1=1" << 405;
    QTest::newRow("answers sent to the code page") << QByteArray("POST") << "/" << form << valid + "&q1a1=1" << 405;
}

void TestBallotServer::refusedRequests()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    const QByteArray token = TokenIn(Fetch(*manager_, "GET", Url("/b?code=A0C1E2G")).body);
    const QByteArray other = TokenIn(Fetch(*manager_, "GET", Url("/b?code=7KQ3XDM")).body);
    QVERIFY(!token.isEmpty() && !other.isEmpty() && token != other);
    body.replace("TOKEN", token).replace("OTHER", other);
    QSignalSpy arrived(server_.get(), &BallotServer::BallotArrived);

    const Response response = Fetch(*manager_, method, Url(path), body,
                                    contentType.isEmpty() ? Headers{} : Headers{{"Content-Type", contentType}});
    QCOMPARE(response.status, status);
    CheckSafetyHeaders(response);
    QVERIFY(response.headers.value("content-type").startsWith("text/html"));
    QVERIFY(server_->Received().isEmpty());
    QCOMPARE(arrived.size(), 0);
    if (status == 405)
        QVERIFY(!response.headers.value("allow").isEmpty());
}

void TestBallotServer::requestTooLargeForAConnection()
{
    // Past what a connection may send for one request, the server stops
    // reading and closes it, with nothing kept.
    const QByteArray token = TokenIn(Fetch(*manager_, "GET", Url("/b?code=A0C1E2G")).body);
    const Response response = Fetch(*manager_, "POST", Url("/b"),
                                    "code=A0C1E2G&token=" + token + "&q1a1=1&pad=" + QByteArray(1 << 20, 'a'), kForm);
    QVERIFY(response.status == 413 || response.error != QNetworkReply::NoError);
    QVERIFY(server_->Received().isEmpty());
    QCOMPARE(Fetch(*manager_, "GET", Url("/")).status, 200);
}

void TestBallotServer::namesAreEscaped()
{
    const QByteArray escaped = "&lt;b&gt;&amp;&quot;x&#39;";
    // The pupil's own name in the greeting, and a classmate's in the lists.
    for (const char* code : {"A0C1E2G", "7KQ3XDM"})
    {
        const Response ballot = Fetch(*manager_, "GET", Url(QStringLiteral("/b?code=%1").arg(code)));
        QCOMPARE(ballot.status, 200);
        QVERIFY(ballot.body.contains(escaped));
        QVERIFY(!ballot.body.contains(kTrickyName.toUtf8()));
        QVERIFY(ballot.body.contains("invite &lt;i&gt;home&lt;/i&gt;?"));
    }
    // The page that shows a repeated classmate again names them escaped.
    const QByteArray token = TokenIn(Fetch(*manager_, "GET", Url("/b?code=7KQ3XDM")).body);
    const Response repeated =
        Fetch(*manager_, "POST", Url("/b"), "code=7KQ3XDM&token=" + token + "&q1a1=2&q1a2=2", kForm);
    QCOMPARE(repeated.status, 400);
    QVERIFY(repeated.body.contains(escaped));
    QVERIFY(!repeated.body.contains(kTrickyName.toUtf8()));
}

void TestBallotServer::languageFollowsTheBrowser_data()
{
    QTest::addColumn<QByteArray>("acceptLanguage");
    QTest::addColumn<QString>("language");
    // The server's own language is Italian.
    QTest::newRow("English") << QByteArray("en") << "en";
    QTest::newRow("British English first") << QByteArray("en-GB,en;q=0.9,it;q=0.8") << "en";
    QTest::newRow("Italian of Switzerland") << QByteArray("it-CH") << "it";
    QTest::newRow("neither: the server's") << QByteArray("de-DE,fr;q=0.7") << "it";
    QTest::newRow("English preferred by weight") << QByteArray("fr, it;q=0.5, en;q=0.8") << "en";
    QTest::newRow("equal weights: the first named") << QByteArray("it;q=0.5, en;q=0.5") << "it";
    QTest::newRow("Italian refused") << QByteArray("it;q=0, en;q=0.1") << "en";
    QTest::newRow("upper case, spaces") << QByteArray(" EN-us ; q=1") << "en";
    QTest::newRow("nonsense") << QByteArray(";;,=q") << "it";
}

void TestBallotServer::languageFollowsTheBrowser()
{
    QFETCH(QByteArray, acceptLanguage);
    QFETCH(QString, language);
    const QString label = language == QLatin1String("it") ? InterfaceLanguage::GetTextItalian(37710)
                                                          : InterfaceLanguage::GetTextEnglish(37710);
    const Headers headers{{"Accept-Language", acceptLanguage}};
    const Response codePage = Fetch(*manager_, "GET", Url("/"), {}, headers);
    QVERIFY(codePage.body.contains("<html lang=\"" + language.toLatin1() + "\">"));
    QVERIFY(codePage.body.contains(label.toUtf8()));
    // Refusals speak it too.
    const Response wrong = Fetch(*manager_, "GET", Url("/b?code=XXXXXXX"), {}, headers);
    QCOMPARE(wrong.status, 403);
    QVERIFY(wrong.body.contains("<html lang=\"" + language.toLatin1() + "\">"));
}

void TestBallotServer::wrongCodesSlowDown()
{
    const auto open = [&](const char* code)
    { return Fetch(*manager_, "GET", Url(QStringLiteral("/b?code=%1").arg(code))); };
    // A right code between wrong ones does not wipe the count.
    for (int k = 0; k < 4; ++k)
        QCOMPARE(open("XXXXXXX").status, 403);
    QCOMPARE(open("7KQ3XDM").status, 200);
    QCOMPARE(open("XXXXXXX").status, 403);
    // Five wrong codes: the device waits, and while it waits even the right
    // code is not read.
    Response waiting = open("7KQ3XDM");
    QCOMPARE(waiting.status, 429);
    QCOMPARE(waiting.headers.value("retry-after"), QByteArray("2"));
    CheckSafetyHeaders(waiting);
    const QByteArray token = TokenIn(open("A0C1E2G").body);
    QCOMPARE(Fetch(*manager_, "POST", Url("/b"), "code=A0C1E2G&token=" + token + "&q1a1=1", kForm).status, 429);
    QVERIFY(server_->Received().isEmpty());

    now_ = now_.addSecs(2);
    QCOMPARE(open("7KQ3XDM").status, 200);
    // Each wrong code after the free ones doubles the wait.
    QCOMPARE(open("XXXXXXX").status, 403);
    waiting = open("7KQ3XDM");
    QCOMPARE(waiting.status, 429);
    QCOMPARE(waiting.headers.value("retry-after"), QByteArray("4"));
    // A quarter of an hour without wrong codes forgets them.
    now_ = now_.addSecs(15 * 60);
    QCOMPARE(open("XXXXXXX").status, 403);
    QCOMPARE(open("7KQ3XDM").status, 200);
}

namespace
{
std::unique_ptr<QTcpSocket> Connect(quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket;
}

bool ClosedByServer(QTcpSocket& socket)
{
    if (socket.state() == QAbstractSocket::UnconnectedState)
        return true;
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    return closed.wait(5000);
}
} // namespace

void TestBallotServer::connectionsAreBounded_data()
{
    QTest::addColumn<qint32>("connections");
    QTest::addColumn<qint32>("perDevice");
    QTest::newRow("in all") << 2 << 16;
    QTest::newRow("from one device") << 16 << 2;
}

void TestBallotServer::connectionsAreBounded()
{
    QFETCH(qint32, connections);
    QFETCH(qint32, perDevice);
    BallotLimits limits;
    limits.connections = connections;
    limits.connectionsPerDevice = perDevice;
    BallotServer server(BallotContent::Of(*test_, kCodes), InterfaceLanguage::English, limits);
    const quint16 port = server.Start(QHostAddress::LocalHost, 0);

    // Two connections are taken; a third is closed at once.
    auto first = Connect(port);
    auto second = Connect(port);
    QVERIFY(first->waitForConnected(5000) && second->waitForConnected(5000));
    QTRY_COMPARE(server.findChildren<QTcpSocket*>().size(), 2);
    auto third = Connect(port);
    QVERIFY(ClosedByServer(*third));
    QCOMPARE(first->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(second->state(), QAbstractSocket::ConnectedState);

    // A place left is free again.
    first.reset();
    QTRY_COMPARE(server.findChildren<QTcpSocket*>().size(), 1);
    QCOMPARE(Fetch(*manager_, "GET", QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))).status, 200);
}

void TestBallotServer::requestsAreBounded()
{
    BallotLimits limits;
    limits.requestBytes = 4096;
    BallotServer server(BallotContent::Of(*test_, kCodes), InterfaceLanguage::English, limits);
    const quint16 port = server.Start(QHostAddress::LocalHost, 0);

    // A request larger than a connection may send closes it before the
    // server reads it whole; a request within the bound is answered.
    auto large = Connect(port);
    auto small = Connect(port);
    QVERIFY(large->waitForConnected(5000) && small->waitForConnected(5000));
    large->write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + QByteArray(8192, 'a') + "\r\n\r\n");
    QVERIFY(ClosedByServer(*large));
    small->write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + QByteArray(3072, 'a') + "\r\n\r\n");
    QSignalSpy answered(small.get(), &QTcpSocket::readyRead);
    QVERIFY(answered.wait(5000));
    QVERIFY(small->readAll().startsWith("HTTP/1.1 200"));

    // A connection that sends no whole request in time is closed.
    limits.requestSeconds = 1;
    BallotServer hurried(BallotContent::Of(*test_, kCodes), InterfaceLanguage::English, limits);
    auto slow = Connect(hurried.Start(QHostAddress::LocalHost, 0));
    QVERIFY(slow->waitForConnected(5000));
    slow->write("GET / HTTP/1.1\r\n");
    QVERIFY(ClosedByServer(*slow));
}

void TestBallotServer::listensOnlyWhileRunning()
{
    QVERIFY(server_->IsRunning());
    QCOMPARE(server_->Port(), port_);
    const QByteArray token = TokenIn(Fetch(*manager_, "GET", Url("/b?code=7KQ3XDM")).body);
    QCOMPARE(Fetch(*manager_, "POST", Url("/b"), "code=7KQ3XDM&token=" + token + "&q1a1=3", kForm).status, 200);

    // A port taken is refused with the reason.
    BallotServer second(BallotContent::Of(*test_, kCodes), InterfaceLanguage::English);
    QVERIFY(!TestSupport::ErrorOf([&] { second.Start(QHostAddress::LocalHost, port_); }).isEmpty());
    QVERIFY(!second.IsRunning());

    server_->Stop();
    QVERIFY(!server_->IsRunning());
    QCOMPARE(server_->Port(), quint16(0));
    QNetworkAccessManager fresh;
    fresh.setProxy(QNetworkProxy::NoProxy);
    QCOMPARE(Fetch(fresh, "GET", Url("/")).error, QNetworkReply::ConnectionRefusedError);
    // What arrived stays for the teacher to take in.
    QCOMPARE(server_->Received().size(), 1);
    // A new start takes a new port and the pages again.
    port_ = server_->Start(QHostAddress::LocalHost, 0);
    QCOMPARE(Fetch(*manager_, "GET", Url("/")).status, 200);
}

KC_TEST_MAIN(TestBallotServer)
#include "test_ballotserver.moc"
