#include "collect/ballotlistener.h"

#include "collect/codeattempts.h"

#include <QTcpSocket>
#include <QTimer>

namespace
{
// The timer that closes a connection whose request does not come whole in
// time; a child of its socket.
constexpr char kDeadlineName[] = "requestDeadline";
} // namespace

BallotListener::BallotListener(const BallotLimits& limits, QObject* parent) : QTcpServer(parent), limits_(limits)
{
}

BallotListener::~BallotListener()
{
    // The sockets are children and go with it: they need not be counted.
    for (auto it = open_.cbegin(); it != open_.cend(); ++it)
        QObject::disconnect(it.key(), nullptr, this, nullptr);
}

void BallotListener::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor))
    {
        delete socket;
        return;
    }
    const QString device = CodeAttempts::Key(socket->peerAddress());
    // Refused by closing at once: answering would take what the limit keeps.
    if (open_.size() >= limits_.connections || perDevice_.value(device) >= limits_.connectionsPerDevice)
    {
        socket->abort();
        delete socket;
        return;
    }
    open_.insert(socket, {device, 0});
    ++perDevice_[device];
    connect(socket, &QObject::destroyed, this,
            [this, socket, device]
            {
                open_.remove(socket);
                if (--perDevice_[device] <= 0)
                    perDevice_.remove(device);
            });
    // Connected before the HTTP server takes the socket: this slot counts the
    // bytes before the server reads them.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Received(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { Answered(socket); });
    auto* deadline = new QTimer(socket);
    deadline->setObjectName(QLatin1String(kDeadlineName));
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, &QTcpSocket::abort);
    deadline->start(limits_.requestSeconds * 1000);
    addPendingConnection(socket);
}

void BallotListener::Received(QTcpSocket* socket)
{
    const auto traffic = open_.find(socket);
    if (traffic == open_.end())
        return;
    traffic->bytes += socket->bytesAvailable();
    if (traffic->bytes <= limits_.requestBytes)
        return;
    // The server would read the rest into its request: it hears of nothing
    // more from this socket, which closes.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    socket->abort();
}

void BallotListener::Answered(QTcpSocket* socket)
{
    if (const auto traffic = open_.find(socket); traffic != open_.end())
        traffic->bytes = 0;
    if (auto* deadline = socket->findChild<QTimer*>(QLatin1String(kDeadlineName)))
        deadline->start(limits_.requestSeconds * 1000);
}

void BallotListener::CloseAll()
{
    close();
    const QList<QTcpSocket*> sockets = open_.keys();
    for (QTcpSocket* socket : sockets)
        socket->abort();
}
