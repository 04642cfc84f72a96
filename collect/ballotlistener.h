#pragma once

#include "collect/ballotlimits.h"

#include <QHash>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// The ballot server's listening socket, which draws the lines Qt HttpServer
// 6.4 does not: it takes a connection only while fewer than the limit are
// open (in all and from that device), and closes a connection that sends
// more than a request may hold or takes too long to send one, before its
// bytes pile up in the server's request.
class BallotListener : public QTcpServer
{
    Q_OBJECT
public:
    explicit BallotListener(const BallotLimits& limits, QObject* parent = nullptr);
    ~BallotListener() override;

    // Closes the listening socket and every connection.
    void CloseAll();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Traffic
    {
        QString device;
        // Bytes received since the last response went out.
        qint64 bytes = 0;
    };
    void Received(QTcpSocket* socket);
    void Answered(QTcpSocket* socket);

    BallotLimits limits_;
    QHash<QTcpSocket*, Traffic> open_;
    QHash<QString, qint32> perDevice_;
};
