// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/remote/RemoteServer.h"

#include "tests/remote/DriveLoop.h"
#include "tests/remote/FakeRig.h"
#include "tests/support/ManualClock.h"

#include <QNetworkInterface>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>

namespace orvane {
namespace {

using test::driveUntil;

// A client on a real socket: sends, and reads until the answer it waits for is complete.
class Client {
public:
    bool connectTo(const QHostAddress& address, quint16 port)
    {
        m_socket.connectToHost(address, port);
        return driveUntil([this] {
                   return m_socket.state() == QAbstractSocket::ConnectedState ||
                          m_socket.state() == QAbstractSocket::UnconnectedState;
               }) &&
               m_socket.state() == QAbstractSocket::ConnectedState;
    }
    void send(const QByteArray& bytes) { m_socket.write(bytes); }
    // The next `lines` lines the server sends.
    QByteArray receive(int lines)
    {
        driveUntil([&] {
            m_received += m_socket.readAll();
            return m_received.count('\n') >= lines ||
                   m_socket.state() == QAbstractSocket::UnconnectedState;
        });
        qsizetype end = 0;
        for (int i = 0; i < lines && end >= 0; ++i)
            end = m_received.indexOf('\n', end) + 1;
        if (end <= 0)
            end = m_received.size();
        const QByteArray answer = m_received.left(end);
        m_received.remove(0, end);
        return answer;
    }
    QByteArray exchange(const QByteArray& bytes, int lines)
    {
        send(bytes);
        return receive(lines);
    }
    bool waitUntilClosed()
    {
        return driveUntil([this] {
            m_received += m_socket.readAll();
            return m_socket.state() == QAbstractSocket::UnconnectedState;
        });
    }
    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Hangs up with a reset instead of an orderly close, as a client that crashes or is killed
    // does: the server's next write to it fails.
    void reset()
    {
        const linger now{1, 0};
        ::setsockopt(static_cast<int>(m_socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &now,
                     sizeof now);
        m_socket.abort();
    }
    const QByteArray& unread() const { return m_received; }
    // The port the server sees this client come from.
    quint16 localPort() const { return m_socket.localPort(); }
    void hangUp() { m_socket.disconnectFromHost(); }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

class RemoteServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen(0, false)) << server.errorText().toStdString();
    }

    std::unique_ptr<Client>
    connected(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost))
    {
        auto client = std::make_unique<Client>();
        EXPECT_TRUE(client->connectTo(address, server.port()));
        return client;
    }

    test::FakeRig rig;
    test::ManualClock clock;
    RemoteServer server{rig, clock};
};

TEST_F(RemoteServerTest, AnswersPipelinedCommandsOnOneConnection)
{
    auto client = connected();
    EXPECT_EQ(client->exchange("F 7040000\nf\n+\\get_powerstat\n", 5),
              "RPRT 0\n7040000\nget_powerstat:\nPower Status: 1\nRPRT 0\n");
    EXPECT_EQ(rig.loadedHz, 7040000);
    // A line split over two writes is one command.
    client->send("F 705");
    EXPECT_TRUE(driveUntil([&] { return server.clientCount() == 1; }));
    EXPECT_EQ(client->exchange("0000\nf\n", 2), "RPRT 0\n7050000\n");
}

TEST_F(RemoteServerTest, ServesSeveralClientsAtOnce)
{
    auto first = connected();
    auto second = connected(QHostAddress(QHostAddress::LocalHostIPv6));
    auto third = connected();
    EXPECT_TRUE(driveUntil([&] { return server.clientCount() == 3; }));
    first->send("F 7010000\nf\n");
    second->send("F 7020000\nf\n");
    third->send("F 9999999\n");
    EXPECT_EQ(first->receive(2), "RPRT 0\n7010000\n");
    EXPECT_EQ(second->receive(2), "RPRT 0\n7020000\n");
    EXPECT_EQ(third->receive(1), "RPRT -1\n");
    EXPECT_EQ(rig.asked, (std::vector<std::int32_t>{7010000, 7020000, 9999999}));
}

TEST_F(RemoteServerTest, QuitAnswersAndCloses)
{
    auto client = connected();
    client->send("f\nq\nF 7040000\n");
    EXPECT_TRUE(client->waitUntilClosed());
    EXPECT_EQ(client->unread(), "7100000\nRPRT 0\n");
    EXPECT_TRUE(rig.asked.empty());
    EXPECT_EQ(server.clientCount(), 0);
}

TEST_F(RemoteServerTest, DropsAClientWhoseLineIsTooLong)
{
    auto bystander = connected();
    auto client = connected();
    client->send("f\n" + QByteArray(2000, 'x'));
    EXPECT_TRUE(client->waitUntilClosed());
    EXPECT_EQ(client->unread(), "7100000\n");
    EXPECT_EQ(bystander->exchange("f\n", 1), "7100000\n");
    EXPECT_EQ(server.clientCount(), 1);
}

TEST_F(RemoteServerTest, DropsAClientIdleForTenMinutes)
{
    auto quiet = connected();
    auto talker = connected();
    EXPECT_TRUE(driveUntil([&] { return server.clientCount() == 2; }));
    clock.advance(RemoteServer::kIdleLimitMs - 1);
    // Talking starts the countdown afresh.
    EXPECT_EQ(talker->exchange("f\n", 1), "7100000\n");
    clock.advance(1);
    EXPECT_TRUE(quiet->waitUntilClosed());
    EXPECT_TRUE(talker->connected());
    clock.advance(RemoteServer::kIdleLimitMs - 2);
    EXPECT_EQ(talker->exchange("f\n", 1), "7100000\n");
    clock.advance(RemoteServer::kIdleLimitMs);
    EXPECT_TRUE(talker->waitUntilClosed());
    EXPECT_EQ(server.clientCount(), 0);
}

TEST_F(RemoteServerTest, SilentConnectionsCannotLockOthersOut)
{
    std::vector<std::unique_ptr<Client>> silent;
    for (int i = 0; i < RemoteServer::kMaxClients - 1; ++i)
        silent.push_back(connected());
    auto station = connected();
    EXPECT_TRUE(driveUntil([&] { return server.clientCount() == RemoteServer::kMaxClients; }));
    EXPECT_EQ(station->exchange("f\n", 1), "7100000\n");

    // Every place is taken: a newcomer pushes out the client heard from longest ago, the
    // first silent one, and the station program that talked stays connected.
    auto newcomer = connected();
    EXPECT_EQ(newcomer->exchange("f\n", 1), "7100000\n");
    EXPECT_TRUE(silent.front()->waitUntilClosed());
    auto another = connected();
    EXPECT_EQ(another->exchange("f\n", 1), "7100000\n");
    EXPECT_TRUE(silent[1]->waitUntilClosed());
    EXPECT_EQ(station->exchange("f\n", 1), "7100000\n");
    EXPECT_EQ(server.clientCount(), RemoteServer::kMaxClients);
}

TEST_F(RemoteServerTest, DropsAClientThatLeavesALineUnfinished)
{
    auto quiet = connected();
    auto halfway = connected();
    // The answer to "f" shows the server has read the unfinished line sent with it.
    EXPECT_EQ(halfway->exchange("f\nF 70", 1), "7100000\n");
    clock.advance(RemoteServer::kPartialLineLimitMs - 1);
    EXPECT_EQ(halfway->exchange("40000\nf\nF 71", 2), "RPRT 0\n7040000\n");
    clock.advance(RemoteServer::kPartialLineLimitMs);
    EXPECT_TRUE(halfway->waitUntilClosed());
    EXPECT_TRUE(quiet->connected());
    EXPECT_EQ(server.clientCount(), 1);
}

// What the server logs, while a test holds it.
class RemoteLogCapture {
public:
    RemoteLogCapture() : m_previous(qInstallMessageHandler(&RemoteLogCapture::keep)) {}
    ~RemoteLogCapture() { qInstallMessageHandler(m_previous); }
    static bool holds(const QString& line) { return lines().contains(line); }

private:
    static QStringList& lines()
    {
        static QStringList kept;
        return kept;
    }
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        if (QLatin1String(context.category) == QLatin1String("orvane.remote"))
            lines().append(text);
    }
    QtMessageHandler m_previous;
};

// Whichever way a client goes, the log names it by its address and port, and says why.
TEST_F(RemoteServerTest, TheLogNamesEachDroppedClientAndWhy)
{
    const RemoteLogCapture log;
    struct Case {
        const char* why;
        std::function<void(Client&)> leave;
    };
    const std::vector<Case> cases = {
        {"it said quit", [](Client& c) { c.send("q\n"); }},
        {"it sent a line longer than 1 KiB", [](Client& c) { c.send(QByteArray(2000, 'x')); }},
        {"it closed the connection", [](Client& c) { c.hangUp(); }},
        {"it left a line unfinished for half a minute",
         [this](Client& c) {
             EXPECT_EQ(c.exchange("f\nF 70", 1), "7100000\n");
             clock.advance(RemoteServer::kPartialLineLimitMs);
         }},
        {"it said nothing for ten minutes",
         [this](Client&) { clock.advance(RemoteServer::kIdleLimitMs); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto client = connected();
        ASSERT_TRUE(driveUntil([&] { return server.clientCount() == 1; }));
        const QString expected = QStringLiteral("client 127.0.0.1:%1 dropped: %2")
                                     .arg(client->localPort())
                                     .arg(QLatin1String(c.why));
        c.leave(*client);
        EXPECT_TRUE(driveUntil([&] { return RemoteLogCapture::holds(expected); }))
            << expected.toStdString();
        EXPECT_TRUE(driveUntil([&] { return server.clientCount() == 0; }));
    }
}

TEST_F(RemoteServerTest, ForgetsAClientThatHangsUp)
{
    {
        auto client = connected();
        EXPECT_TRUE(driveUntil([&] { return server.clientCount() == 1; }));
    }
    EXPECT_TRUE(driveUntil([&] { return server.clientCount() == 0; }));
}

// A client that sends a burst and resets the connection while the server is still answering it:
// the server learns of the hang-up inside its own write, and must neither touch the client it
// has just forgotten nor stop serving the others.
TEST_F(RemoteServerTest, SurvivesAClientResettingInTheMiddleOfABurst)
{
    auto bystander = connected();
    for (int round = 0; round < 5; ++round) {
        auto client = connected();
        int asked = 0;
        rig.onAsked = [&] {
            if (++asked == 3 + round)
                client->reset();
        };
        QByteArray burst;
        for (int i = 0; i < 20000; ++i)
            burst += "f\n";
        client->send(burst);
        EXPECT_TRUE(driveUntil([&] { return asked >= 3 + round && server.clientCount() == 1; }))
            << "round " << round;
        rig.onAsked = nullptr;
    }
    EXPECT_EQ(bystander->exchange("f\n", 1), "7100000\n");
}

// An address of this computer that other computers reach it by, if it has one.
QHostAddress networkAddress()
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    return {};
}

TEST_F(RemoteServerTest, ListensOnLoopbackOnlyUnlessOtherComputersAreAllowed)
{
    const QHostAddress outside = networkAddress();
    if (outside.isNull())
        GTEST_SKIP() << "this machine has no network address besides loopback";
    Client stranger;
    EXPECT_FALSE(stranger.connectTo(outside, server.port()));

    ASSERT_TRUE(server.listen(0, true));
    auto fromOutside = connected(outside);
    EXPECT_EQ(fromOutside->exchange("f\n", 1), "7100000\n");
    auto local = connected(QHostAddress(QHostAddress::LocalHostIPv6));
    EXPECT_EQ(local->exchange("f\n", 1), "7100000\n");
}

TEST_F(RemoteServerTest, SaysPlainlyWhenThePortIsTaken)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    EXPECT_FALSE(server.listen(other.serverPort(), false));
    EXPECT_FALSE(server.isListening());
    EXPECT_EQ(
        server.errorText(),
        QStringLiteral("Port %1 is already in use by another program.").arg(other.serverPort()));
    // Another port still works afterwards.
    EXPECT_TRUE(server.listen(0, false));
    EXPECT_TRUE(server.errorText().isEmpty());
}

TEST_F(RemoteServerTest, ClosingDropsEveryClient)
{
    auto client = connected();
    EXPECT_TRUE(driveUntil([&] { return server.clientCount() == 1; }));
    const quint16 port = server.port();
    server.close();
    EXPECT_TRUE(client->waitUntilClosed());
    Client late;
    EXPECT_FALSE(late.connectTo(QHostAddress(QHostAddress::LocalHost), port));
}

} // namespace
} // namespace orvane
