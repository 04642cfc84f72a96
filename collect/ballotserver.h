#pragma once

#include "collect/ballotcontent.h"
#include "collect/ballotlimits.h"
#include "collect/codeattempts.h"
#include "collect/receivedballot.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QMap>
#include <QObject>

#include <functional>
#include <variant>

class BallotListener;
class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

// The web server of a collection in class: it serves the pupils' pages
// (BallotPages) from the teacher's computer and keeps the answers that
// arrive, one set per pupil, until the teacher takes them in. It never
// changes the test.
//
//   GET  /           the code page (200)
//   GET  /style.css  the pages' style sheet (200)
//   GET  /b?code=C   the ballot of the pupil with code C (200); no code 400,
//                    a wrong one 403, a device that typed too many 429
//   POST /b          the answers, as the ballot's form (200, the thank-you
//                    page); refused, with nothing kept: a body over the
//                    limit 413, not a web form 415, a damaged encoding or
//                    no code 400, a wrong code or anti-forgery token 403,
//                    too many wrong codes 429, a choice the ballot does not
//                    offer (outside the test, oneself, the same classmate
//                    twice in a question, past the test's answers) 400
//   any other path 404, another method on these paths 405
//
// Every response forbids loading anything from elsewhere, framing, sniffing,
// referrers and caching.
class BallotServer : public QObject
{
    Q_OBJECT
public:
    // language: the pages' language where the browser names neither English
    // nor Italian, the interface's.
    BallotServer(const BallotContent& content, int language, const BallotLimits& limits = {},
                 QObject* parent = nullptr);
    ~BallotServer() override;

    // Listens on address and port (0: one the system chooses) and returns
    // the port; raises SocioError when the address cannot be listened on.
    // A running server first stops.
    quint16 Start(const QHostAddress& address, quint16 port);
    // Closes the port and every connection; the answers received stay.
    void Stop();
    bool IsRunning() const;
    quint16 Port() const;

    // The answers received, by subject.
    const QMap<qint32, ReceivedBallot>& Received() const { return received_; }
    // The token a subject's form must carry: an HMAC of their code under
    // this collection's secret.
    QByteArray Token(const QString& code) const;

    // The time the server reads (tests set their own).
    using Clock = std::function<QDateTime()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }

Q_SIGNALS:
    // A subject's answers arrived (new ones, or replacing their earlier).
    void BallotArrived(qint32 subject);

private:
    QHttpServerResponse CodePage(const QHttpServerRequest& request) const;
    QHttpServerResponse StyleSheet(const QHttpServerRequest& request) const;
    QHttpServerResponse BallotRequest(const QHttpServerRequest& request);
    QHttpServerResponse OpenBallot(const QHttpServerRequest& request, int language);
    QHttpServerResponse SendBallot(const QHttpServerRequest& request, int language);
    // The subject whose code was typed, or the refusal to send.
    std::variant<qint32, QHttpServerResponse> Identify(const QHttpServerRequest& request, const QString& code,
                                                       int language);
    int LanguageOf(const QHttpServerRequest& request) const;

    BallotContent content_;
    int language_;
    BallotLimits limits_;
    CodeAttempts attempts_;
    QByteArray secret_;
    QMap<qint32, ReceivedBallot> received_;
    Clock clock_;
    // Children while running; none while stopped.
    QHttpServer* server_ = nullptr;
    BallotListener* listener_ = nullptr;
};
