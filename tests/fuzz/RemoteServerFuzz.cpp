// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes from a client over a real connection, cut anywhere, and the client hanging up at any
// moment: with an orderly close or a reset, between its writes or while the server is in the
// middle of answering it. The server never touches a client it has let go, forgets every client
// that left, and goes on answering the one that stays.

#include "panel/remote/RemoteServer.h"
#include "tests/fuzz/FuzzRig.h"
#include "tests/remote/DriveLoop.h"
#include "tests/support/ManualClock.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <cstdlib>
#include <memory>
#include <sys/socket.h>

namespace {

struct World {
    orvane::fuzz::FuzzRig rig;
    orvane::test::ManualClock clock;
    orvane::RemoteServer server{rig, clock};
    QTcpSocket bystander;
};

World* g_world = nullptr;

bool connectTo(QTcpSocket& socket, quint16 port)
{
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    return orvane::test::driveUntil([&] {
        return socket.state() != QAbstractSocket::ConnectingState &&
               socket.state() != QAbstractSocket::HostLookupState;
    });
}

void hangUp(QTcpSocket& socket, bool reset)
{
    if (reset) {
        const linger now{1, 0};
        ::setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &now,
                     sizeof now);
        socket.abort();
    } else {
        socket.disconnectFromHost();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    g_world = new World;
    if (!g_world->server.listen(0, false) || !connectTo(g_world->bystander, g_world->server.port()))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    World& world = *g_world;
    // First byte: how the rest is cut into writes, and how the client hangs up. Second: at
    // which reading of the frequency it hangs up, while its command is being answered (0:
    // after its last write).
    const std::size_t cut = 1 + data[0] % 16;
    const bool reset = (data[0] & 0x10) != 0;
    const int hangUpAt = data[1];

    QTcpSocket client;
    if (!connectTo(client, world.server.port()))
        std::abort();
    bool gone = false;
    int asked = 0;
    world.rig.on = true;
    world.rig.onAsked = [&] {
        if (!gone && ++asked == hangUpAt) {
            hangUp(client, reset);
            gone = true;
        }
    };
    for (std::size_t at = 2; at < size && !gone; at += cut) {
        client.write(reinterpret_cast<const char*>(data + at), std::min(cut, size - at));
        client.flush();
        QCoreApplication::processEvents();
    }
    if (!gone)
        hangUp(client, reset);
    gone = true;
    world.rig.onAsked = nullptr;

    // The client is forgotten, and the one that stayed is still answered.
    if (!orvane::test::driveUntil([&] { return world.server.clientCount() == 1; }))
        std::abort();
    world.rig.on = true;
    world.bystander.write("f\n");
    QByteArray answer;
    if (!orvane::test::driveUntil([&] {
            answer += world.bystander.readAll();
            return answer.endsWith('\n');
        }) ||
        answer.toInt() != world.rig.loaded || !world.rig.holdsABandFrequency())
        std::abort();
    return 0;
}
