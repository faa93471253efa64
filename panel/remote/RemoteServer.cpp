// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemoteServer.h"

#include "RemoteLog.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <array>

namespace orvane {

namespace {

// A client that does not read its answers is not allowed to make us buffer without end.
constexpr qint64 kMaxUnsentBytes = 64 * 1024;

QString listenError(quint16 port, const QTcpServer& listener)
{
    switch (listener.serverError()) {
    case QAbstractSocket::AddressInUseError:
        return RemoteServer::tr("Port %1 is already in use by another program.").arg(port);
    case QAbstractSocket::SocketAccessError:
        return RemoteServer::tr("Port %1 is reserved for the system. Choose a port above 1023.")
            .arg(port);
    default:
        return RemoteServer::tr("Cannot listen on port %1: %2.")
            .arg(port)
            .arg(listener.errorString());
    }
}

// ::1 is missing where IPv6 is switched off; 127.0.0.1 alone then serves this computer.
bool isMissingAddress(const QTcpServer& listener)
{
    return listener.serverError() == QAbstractSocket::SocketAddressNotAvailableError ||
           listener.serverError() == QAbstractSocket::UnsupportedSocketOperationError;
}

QString peerName(const QTcpSocket& socket)
{
    const QHostAddress address = socket.peerAddress();
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(address.toString())
                             : address.toString();
    return QStringLiteral("%1:%2").arg(host).arg(socket.peerPort());
}

} // namespace

struct RemoteServer::Client {
    Client(QTcpSocket* s, RemoteRig& rig, rigctl::ModeMemory& mode, Clock& clock)
        : socket(s), peer(peerName(*s)), session(rig, mode), idle(clock.createTimer())
    {
    }

    QTcpSocket* socket; // a child of the server; deleted once it has closed
    // Address and port as connected: a closed socket no longer knows them.
    QString peer;
    rigctl::Session session;
    std::unique_ptr<Timer> idle;
    // Set by drop(): the socket is no longer ours to touch, and nothing more is answered.
    bool dropped = false;
};

RemoteServer::RemoteServer(RemoteRig& rig, Clock& clock, QObject* parent)
    : QObject(parent), m_rig(rig), m_clock(clock)
{
}

RemoteServer::~RemoteServer()
{
    close();
}

bool RemoteServer::listen(quint16 port, bool allowAll)
{
    close();
    m_errorText.clear();
    const std::vector<QHostAddress> addresses =
        allowAll ? std::vector<QHostAddress>{QHostAddress(QHostAddress::Any)}
                 : std::vector<QHostAddress>{QHostAddress(QHostAddress::LocalHost),
                                             QHostAddress(QHostAddress::LocalHostIPv6)};
    for (const QHostAddress& address : addresses) {
        auto listener = std::make_unique<QTcpServer>();
        // Port 0 picks a free port for the first address; the others follow it.
        const quint16 wanted = m_listeners.empty() ? port : m_port;
        if (!listener->listen(address, wanted)) {
            if (!m_listeners.empty() && isMissingAddress(*listener))
                continue;
            m_errorText = listenError(wanted, *listener);
            qCWarning(lcRemote) << "cannot listen on" << address << wanted
                                << listener->errorString();
            close();
            return false;
        }
        m_port = listener->serverPort();
        QTcpServer* raw = listener.get();
        connect(raw, &QTcpServer::newConnection, this, [this, raw] { accept(*raw); });
        m_listeners.push_back(std::move(listener));
    }
    qCInfo(lcRemote) << "listening on port" << m_port
                     << (allowAll ? "for every computer" : "for this computer");
    return true;
}

void RemoteServer::close()
{
    while (!m_clients.empty())
        drop(*m_clients.back(), "remote control stopped");
    m_listeners.clear();
    m_port = 0;
}

void RemoteServer::accept(QTcpServer& listener)
{
    while (QTcpSocket* socket = listener.nextPendingConnection()) {
        socket->setParent(this);
        // Enough places for every station program a user runs at once. The clients are kept
        // in the order they were last heard from, so the first is the one idle longest.
        if (clientCount() >= kMaxClients)
            drop(*m_clients.front(), "every place was taken and it was heard from longest ago");
        qCInfo(lcRemote).noquote() << "client" << peerName(*socket) << "connected";
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto client = std::make_shared<Client>(socket, m_rig, m_mode, m_clock);
        Client* raw = client.get();
        const std::weak_ptr<Client> weak = client;
        client->idle->onTick = [this, raw] {
            const char* why = raw->session.holdsPartialLine()
                                  ? "it left a line unfinished for half a minute"
                                  : "it said nothing for ten minutes";
            // Not from inside the timer's own tick: the client owns that timer.
            QTimer::singleShot(0, this, [this, why, socket = raw->socket] {
                const auto it =
                    std::ranges::find(m_clients, socket, [](const auto& c) { return c->socket; });
                if (it != m_clients.end())
                    drop(**it, why);
            });
            raw->idle->stop();
        };
        client->idle->start(kIdleLimitMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, weak] {
            if (auto client = weak.lock())
                serve(std::move(client));
        });
        connect(socket, &QTcpSocket::disconnected, this,
                [this, raw] { drop(*raw, "it closed the connection"); });
        m_clients.push_back(client);
        // Bytes may have come with the connection.
        if (socket->bytesAvailable() > 0)
            serve(std::move(client));
    }
}

void RemoteServer::serve(std::shared_ptr<Client> client)
{
    const auto it = std::ranges::find(m_clients, client);
    if (it == m_clients.end())
        return;
    std::rotate(it, it + 1, m_clients.end());
    const QByteArray bytes = client->socket->readAll();
    client->session.append(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // The connection can end inside any of the calls below (a reset peer makes the write fail,
    // and the socket then reports itself disconnected at once), and the panel's own handlers
    // run in between: after each, the client may have been dropped.
    while (const auto out = client->session.answerNext()) {
        if (client->dropped)
            return;
        // Each answer leaves at once, the moment its command has done its work on the card,
        // not at the next turn of the event loop after the display has caught up.
        if (!out->text.empty()) {
            client->socket->write(out->text.data(), static_cast<qint64>(out->text.size()));
            client->socket->flush();
            if (client->dropped)
                return;
        }
        if (out->close || client->socket->bytesToWrite() > kMaxUnsentBytes) {
            drop(*client, out->lineTooLong ? "it sent a line longer than 1 KiB"
                          : out->close     ? "it said quit"
                                           : "it does not read its answers");
            return;
        }
    }
    if (client->dropped)
        return;
    // A line begun and not ended ties up a place; it gets a short while to be finished.
    client->idle->start(client->session.holdsPartialLine() ? kPartialLineLimitMs : kIdleLimitMs);
}

void RemoteServer::drop(Client& client, const char* why)
{
    if (client.dropped)
        return;
    client.dropped = true;
    client.idle->stop();
    QTcpSocket* socket = client.socket;
    socket->disconnect(this);
    // What was written still goes out before the connection closes; the socket deletes itself
    // when it has.
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
    else
        socket->disconnectFromHost();
    qCInfo(lcRemote).noquote() << "client" << client.peer << "dropped:" << why;
    const auto it = std::ranges::find(m_clients, &client, [](const auto& c) { return c.get(); });
    if (it != m_clients.end())
        m_clients.erase(it);
}

} // namespace orvane
