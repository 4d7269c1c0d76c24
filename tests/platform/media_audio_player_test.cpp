// The real player on the system's media stack: a short sound from a file and
// from a server on loopback plays to its end, a missing file fails, and a stop
// in the middle leaves the player idle. These catch a set-up that lacks the
// decoding or network plugins, which no fake would show.
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

#include "app/platform/qt_services.h"

namespace kalimor {
namespace {

using State = AudioPlayer::State;

// A mono 16-bit PCM WAV of `ms` milliseconds of a quiet tone.
QByteArray wavBytes(int ms)
{
    const int rate = 8000;
    const int samples = rate * ms / 1000;
    QByteArray pcm;
    QDataStream out(&pcm, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < samples; ++i)
        out << qint16((i / 8) % 2 ? 800 : -800);
    QByteArray wav;
    QDataStream w(&wav, QIODevice::WriteOnly);
    w.setByteOrder(QDataStream::LittleEndian);
    w.writeRawData("RIFF", 4);
    w << quint32(36 + pcm.size());
    w.writeRawData("WAVEfmt ", 8);
    w << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    w.writeRawData("data", 4);
    w << quint32(pcm.size());
    wav.append(pcm);
    return wav;
}

// Serves one body to every GET on loopback, as a recitation host would.
class OneFileServer : public QTcpServer {
public:
    explicit OneFileServer(QByteArray body) : body_(std::move(body))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n"))
                        return;
                    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: audio/wav\r\nContent-Length: "
                        + QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n";
                    socket->write(head + body_);
                    socket->disconnectFromHost();
                    request_.clear();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    QByteArray body_;
    QByteArray request_;
};

std::vector<State> playUntilSettled(MediaAudioPlayer& player, const QUrl& source)
{
    std::vector<State> states;
    QObject::connect(&player, &AudioPlayer::stateChanged, &player, [&states](State s) { states.push_back(s); });
    player.load(source, 1);
    player.play();
    (void)QTest::qWaitFor(
        [&states] { return !states.empty() && (states.back() == State::completed || states.back() == State::failed); },
        15000);
    return states;
}

TEST(MediaAudioPlayerTest, PlaysAFileAndALoopbackAddressToTheEndAndFailsOnAMissingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("001001.wav"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wavBytes(300));
    f.close();

    {
        MediaAudioPlayer player;
        const auto states = playUntilSettled(player, QUrl::fromLocalFile(path));
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back(), State::completed);
        EXPECT_NE(std::find(states.begin(), states.end(), State::playing), states.end());
    }
    {
        OneFileServer server(wavBytes(300));
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        MediaAudioPlayer player;
        const auto states = playUntilSettled(
            player, QUrl(QStringLiteral("http://127.0.0.1:%1/001001.wav").arg(server.serverPort())));
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back(), State::completed);
    }
    {
        MediaAudioPlayer player;
        const auto states = playUntilSettled(player, QUrl::fromLocalFile(dir.filePath(QStringLiteral("none.wav"))));
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back(), State::failed);
    }
}

TEST(MediaAudioPlayerTest, AStopWhilePlayingEndsIdleWithoutCompleting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.wav"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wavBytes(4000));
    f.close();

    MediaAudioPlayer player;
    std::vector<State> states;
    QObject::connect(&player, &AudioPlayer::stateChanged, &player, [&states](State s) { states.push_back(s); });
    player.load(QUrl::fromLocalFile(path), 1);
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(player.state() == State::playing, 10000);
    player.stop();
    EXPECT_EQ(player.state(), State::idle);
    QTest::qWait(300);
    EXPECT_EQ(std::count(states.begin(), states.end(), State::completed), 0);
}

} // namespace
} // namespace kalimor
