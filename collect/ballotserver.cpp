#include "collect/ballotserver.h"

#include "collect/ballotform.h"
#include "collect/ballotlistener.h"
#include "collect/ballotpages.h"
#include "document/personalcodes.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <exception>

using BallotPages::Message;
using BallotPages::Text;

namespace
{
using Status = QHttpServerResponse::StatusCode;

constexpr char kHtml[] = "text/html; charset=utf-8";
constexpr char kCss[] = "text/css; charset=utf-8";
constexpr qsizetype kSecretBytes = 32;

// Nothing from anywhere but this server, no script, no frame around the page,
// forms sent only here; no guessing of types, no address of the page sent
// on, nothing kept on a shared tablet.
QHttpServerResponse Respond(const QByteArray& body, Status status, const char* type = kHtml)
{
    QHttpServerResponse response(QByteArray(type), body, status);
    response.addHeader(QByteArrayLiteral("Content-Security-Policy"),
                       QByteArrayLiteral("default-src 'none'; style-src 'self'; form-action 'self'; "
                                         "base-uri 'none'; frame-ancestors 'none'"));
    response.addHeader(QByteArrayLiteral("X-Content-Type-Options"), QByteArrayLiteral("nosniff"));
    response.addHeader(QByteArrayLiteral("X-Frame-Options"), QByteArrayLiteral("DENY"));
    response.addHeader(QByteArrayLiteral("Referrer-Policy"), QByteArrayLiteral("no-referrer"));
    response.addHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    return response;
}

QHttpServerResponse NotAllowed(int language, const QByteArray& allowed)
{
    QHttpServerResponse response =
        Respond(BallotPages::Problem(language, BallotPages::Text(language, 37895)), Status::MethodNotAllowed);
    response.addHeader(QByteArrayLiteral("Allow"), allowed);
    return response;
}

// Why the answers sent cannot be taken, as a page.
QHttpServerResponse Unreadable(int language, const QString& reason, Status status)
{
    return Respond(BallotPages::Problem(language, Message(language, 37880, {reason})), status);
}

// A handler's failure becomes a page rather than an exception through the
// event loop.
template <class Work> QHttpServerResponse Guarded(int language, Work&& work)
{
    try
    {
        return work();
    }
    catch (const SocioError& error)
    {
        return Respond(BallotPages::Problem(language, error.Message()), Status::InternalServerError);
    }
    catch (const std::exception&)
    {
        return Respond(BallotPages::Problem(language, Text(language, 37896)), Status::InternalServerError);
    }
}
} // namespace

BallotServer::BallotServer(const BallotContent& content, int language, const BallotLimits& limits, QObject* parent)
    : QObject(parent), content_(content), language_(language), limits_(limits), attempts_(limits),
      clock_([] { return QDateTime::currentDateTime(); })
{
    secret_.resize(kSecretBytes);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(secret_.data()),
                                         reinterpret_cast<quint32*>(secret_.data() + kSecretBytes));
}

BallotServer::~BallotServer()
{
    Stop();
}

quint16 BallotServer::Start(const QHostAddress& address, quint16 port)
{
    Stop();
    auto* server = new QHttpServer(this);
    server->route(QLatin1String(BallotPages::kCodePath),
                  [this](const QHttpServerRequest& request) { return CodePage(request); });
    server->route(QLatin1String(BallotPages::kStylePath),
                  [this](const QHttpServerRequest& request) { return StyleSheet(request); });
    server->route(QLatin1String(BallotPages::kBallotPath),
                  [this](const QHttpServerRequest& request) { return BallotRequest(request); });
    server->setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder)
        {
            const int language = LanguageOf(request);
            Respond(BallotPages::Problem(language, Text(language, 37890)), Status::NotFound)
                .write(std::move(responder));
        });
    auto* listener = new BallotListener(limits_);
    if (!listener->listen(address, port))
    {
        const QString reason = listener->errorString();
        delete listener;
        delete server;
        throw SocioError(37900, {address.toString(), int(port), reason});
    }
    server->bind(listener);
    server_ = server;
    listener_ = listener;
    return listener_->serverPort();
}

void BallotServer::Stop()
{
    if (listener_)
        listener_->CloseAll();
    listener_ = nullptr;
    // Takes the listener and the connections with it.
    delete server_;
    server_ = nullptr;
}

bool BallotServer::IsRunning() const
{
    return listener_ && listener_->isListening();
}

quint16 BallotServer::Port() const
{
    return IsRunning() ? listener_->serverPort() : 0;
}

QByteArray BallotServer::Token(const QString& code) const
{
    return QMessageAuthenticationCode::hash(code.toLatin1(), secret_, QCryptographicHash::Sha256).toHex();
}

int BallotServer::LanguageOf(const QHttpServerRequest& request) const
{
    return BallotPages::Language(request.value(QByteArrayLiteral("Accept-Language")), language_);
}

QHttpServerResponse BallotServer::CodePage(const QHttpServerRequest& request) const
{
    const int language = LanguageOf(request);
    if (request.method() != QHttpServerRequest::Method::Get)
        return NotAllowed(language, QByteArrayLiteral("GET"));
    return Respond(BallotPages::CodePage(language), Status::Ok);
}

QHttpServerResponse BallotServer::StyleSheet(const QHttpServerRequest& request) const
{
    if (request.method() != QHttpServerRequest::Method::Get)
        return NotAllowed(LanguageOf(request), QByteArrayLiteral("GET"));
    return Respond(BallotPages::StyleSheet(), Status::Ok, kCss);
}

QHttpServerResponse BallotServer::BallotRequest(const QHttpServerRequest& request)
{
    const int language = LanguageOf(request);
    return Guarded(language,
                   [&]
                   {
                       switch (request.method())
                       {
                       case QHttpServerRequest::Method::Get:
                           return OpenBallot(request, language);
                       case QHttpServerRequest::Method::Post:
                           return SendBallot(request, language);
                       default:
                           return NotAllowed(language, QByteArrayLiteral("GET, POST"));
                       }
                   });
}

std::variant<qint32, QHttpServerResponse> BallotServer::Identify(const QHttpServerRequest& request, const QString& code,
                                                                 int language)
{
    if (code.trimmed().isEmpty())
        return Respond(BallotPages::CodePage(language, Text(language, 37830)), Status::BadRequest);
    const QHostAddress device = request.remoteAddress();
    const qint64 now = clock_().toMSecsSinceEpoch();
    // While a device waits its code is not even compared: guessing gains nothing.
    if (const qint64 wait = attempts_.WaitSeconds(device, now); wait > 0)
    {
        QHttpServerResponse response =
            Respond(BallotPages::CodePage(language, Message(language, 37850, {int(wait)})), Status::TooManyRequests);
        response.addHeader(QByteArrayLiteral("Retry-After"), QByteArray::number(wait));
        return response;
    }
    const qint32 subject = PersonalCodes::Find(content_.Codes(), code);
    if (subject == 0)
    {
        attempts_.Failed(device, now);
        return Respond(BallotPages::CodePage(language, Text(language, 37840)), Status::Forbidden);
    }
    return subject;
}

QHttpServerResponse BallotServer::OpenBallot(const QHttpServerRequest& request, int language)
{
    std::variant<qint32, QHttpServerResponse> identified = Identify(
        request, request.query().queryItemValue(QLatin1String(BallotForm::kCode), QUrl::FullyDecoded), language);
    if (auto* refusal = std::get_if<QHttpServerResponse>(&identified))
        return std::move(*refusal);
    const qint32 subject = std::get<qint32>(identified);
    const auto earlier = received_.constFind(subject);
    return Respond(BallotPages::Ballot(language, content_, subject,
                                       QString::fromLatin1(Token(content_.SubjectAt(subject).code)),
                                       earlier != received_.constEnd() ? earlier->choices : QList<QList<qint32>>()),
                   Status::Ok);
}

QHttpServerResponse BallotServer::SendBallot(const QHttpServerRequest& request, int language)
{
    const QByteArray body = request.body();
    if (body.size() > limits_.bodyBytes)
        return Unreadable(language, Message(language, 37886, {int(limits_.bodyBytes)}), Status::PayloadTooLarge);
    const QByteArray type = request.value(QByteArrayLiteral("Content-Type")).split(';').first().trimmed().toLower();
    if (type != "application/x-www-form-urlencoded")
        return Unreadable(language, Text(language, 37887), Status::UnsupportedMediaType);
    const std::optional<QHash<QString, QString>> fields = BallotForm::Fields(body);
    if (!fields)
        return Unreadable(language, Text(language, 37885), Status::BadRequest);

    std::variant<qint32, QHttpServerResponse> identified =
        Identify(request, fields->value(QLatin1String(BallotForm::kCode)), language);
    if (auto* refusal = std::get_if<QHttpServerResponse>(&identified))
        return std::move(*refusal);
    const qint32 subject = std::get<qint32>(identified);
    const QByteArray token = Token(content_.SubjectAt(subject).code);
    if (!PersonalCodes::SameBytes(fields->value(QLatin1String(BallotForm::kToken)).toLatin1(), token))
        return Respond(BallotPages::Problem(language, Text(language, 37870)), Status::Forbidden);

    const BallotForm::Reading reading = BallotForm::Choices(*fields, content_, subject);
    using Kind = BallotForm::Refusal::Kind;
    const BallotForm::Refusal& refusal = reading.refusal;
    switch (refusal.kind)
    {
    case Kind::None:
        break;
    case Kind::Repeated:
        // A slip any pupil can make on the page: the page again, as it was sent.
        return Respond(
            BallotPages::Ballot(language, content_, subject, QString::fromLatin1(token), reading.choices,
                                Message(language, 37860, {refusal.question, content_.SubjectAt(refusal.subject).name})),
            Status::BadRequest);
    case Kind::UnknownField:
        return Unreadable(language, Text(language, 37881), Status::BadRequest);
    case Kind::PastBallot:
        return Unreadable(language, Message(language, 37882, {refusal.question, refusal.answer}), Status::BadRequest);
    case Kind::NotListed:
        return Unreadable(language, Message(language, 37883, {refusal.question, refusal.answer}), Status::BadRequest);
    case Kind::Self:
        return Unreadable(language, Message(language, 37884, {refusal.question, refusal.answer}), Status::BadRequest);
    }
    received_.insert(subject, {subject, reading.choices, clock_()});
    Q_EMIT BallotArrived(subject);
    return Respond(BallotPages::Thanks(language), Status::Ok);
}
