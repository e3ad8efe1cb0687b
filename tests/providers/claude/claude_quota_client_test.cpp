#include "providers/claude/claude_quota_client.h"
#include "support/fake_secret_store.h"
#include "support/home_files.h"
#include "support/manual_clock.h"
#include "support/scripted_proxy.h"
#include "support/test_main.h"
#include "support/tls_server.h"

using namespace tallyvane;
using namespace std::chrono_literals;
using providers::AskedBy;
using tests::httpReply;
using tests::ScriptedReply;
using Script = QList<ScriptedReply>;

namespace {

constexpr model::Timestamp now = std::chrono::sys_days{std::chrono::year{2026} / 4 / 10};
const QByteArray usage = R"({"five_hour":{"utilization":37.5}})";

QByteArray record(const QByteArray& token, std::chrono::seconds validFor = 24h) {
    const auto expiry = std::chrono::milliseconds{(now + validFor).time_since_epoch() / 1ms};
    return R"({"claudeAiOauth":{"accessToken":")" + token + R"(","expiresAt":)" +
           QByteArray::number(qint64{expiry.count()}) + R"(,"subscriptionType":"claude_max"}})";
}

QString outcome(const providers::QuotaResult& r) {
    return r ? QStringLiteral("%1: %2").arg(*r->planName).arg(r->fiveHour->usedPercent)
             : r.error().text;
}

const QString figures = QStringLiteral("Claude Max: 37.5");
const QString tooLate =
    QStringLiteral("The Claude service could not be reached: it took too long to answer.");

} // namespace

class ClaudeQuotaClientTest : public tests::HermeticTest {
    Q_OBJECT

    const tests::TlsIdentity m_identity = tests::makeTlsIdentity();
    const tests::TlsIdentity m_namedIdentity =
        tests::makeTlsIdentity(QStringLiteral("DNS:quota.invalid"));
    const QString m_file = QDir::homePath() + QStringLiteral("/credentials.json");
    tests::FakeSecretStore m_secrets;
    tests::ManualClock m_clock{now};

    void writeFile(const QByteArray& bytes) const { tests::writeFile(m_file, bytes); }

    providers::ClaudeQuotaSource sourceOf(const tests::TlsServer& server) const {
        providers::ClaudeQuotaSource source{.usageURL = server.url(QStringLiteral("/usage")),
                                            .credentialsFile = m_file.toStdString()};
        source.tls.emplace().setCaCertificates({m_identity.certificate});
        return source;
    }

    /// By a name that leads nowhere, so that only a proxy can know the way.
    providers::ClaudeQuotaSource sourceBehindProxy(const tests::TlsServer& server,
                                                   const QString& proxy) const {
        auto source = sourceOf(server);
        source.usageURL.setHost(QStringLiteral("quota.invalid"));
        source.tls->setCaCertificates({m_namedIdentity.certificate});
        source.network.proxy.httpsProxy = proxy;
        return source;
    }

    QString fetchFrom(const providers::ClaudeQuotaSource& source) {
        providers::ClaudeQuotaClient client(source, m_secrets, m_clock);
        return outcome(QCoro::waitFor(client.fetch(AskedBy::user)));
    }

private Q_SLOTS:
    void initTestCase() { cleanup(); }
    void cleanup() {
        writeFile(record("secret-token"));
        m_secrets = tests::FakeSecretStore();
    }

    void asksWithTheTokenAndNothingElse() {
        tests::TlsServer server(
            m_identity, {httpReply(200, usage, "Set-Cookie: a=b\r\n"), httpReply(200, usage)});
        providers::ClaudeQuotaClient client(sourceOf(server), m_secrets, m_clock);
        QCOMPARE(outcome(QCoro::waitFor(client.fetch(AskedBy::user))), figures);
        QCOMPARE(outcome(QCoro::waitFor(client.fetch(AskedBy::user))), figures);
        QCOMPARE(m_secrets.lookups, 1);
        QCOMPARE(server.requests().size(), 2);
        const QByteArrayList expected{"GET /usage HTTP/1.1",
                                      "Host: " + server.url({}).authority().toUtf8(),
                                      "Authorization: Bearer secret-token",
                                      "anthropic-beta: oauth-2025-04-20", "Connection: close"};
        QCOMPARE(server.requests(), (QList{expected, expected}));
    }

    void findsTheSignIn_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("token"); // empty: nothing is sent
        QTest::addColumn<QString>("expected");
        const QString notFound = QStringLiteral("No sign-in of Claude Code was found.");
        const QString expired = QStringLiteral("The sign-in of Claude Code has expired.");
        const QByteArray tooLarge = record("file") + QByteArray(1024 * 1024, ' ');
        QTest::newRow("keyring first")
            << record("item") << record("file") << QByteArray("item") << figures;
        QTest::newRow("broken item")
            << QByteArray("{") << record("file") << QByteArray("file") << figures;
        QTest::newRow("neither") << QByteArray() << QByteArray() << QByteArray() << notFound;
        QTest::newRow("expired item")
            << record("item", 0s) << record("file") << QByteArray() << expired;
        QTest::newRow("file too large") << QByteArray() << tooLarge << QByteArray() << notFound;
    }
    void findsTheSignIn() {
        QFETCH(const QByteArray, item);
        QFETCH(const QByteArray, file);
        QFETCH(const QByteArray, token);
        m_secrets.items.insert(QStringLiteral("Claude Code-credentials"), item);
        writeFile(file);
        tests::TlsServer server(m_identity, {httpReply(200, usage)});
        QTEST(fetchFrom(sourceOf(server)), "expected");
        QCOMPARE(server.requests().size(), token.isEmpty() ? 0 : 1);
        QVERIFY(token.isEmpty() ||
                server.requests().first().contains("Authorization: Bearer " + token));
    }

    void asksOnceMoreWithTheNewToken() {
        ScriptedReply refusal = httpReply(401, {});
        refusal.before = [this] { writeFile(record("new")); };
        tests::TlsServer server(m_identity, {refusal, httpReply(200, usage)});
        QCOMPARE(fetchFrom(sourceOf(server)), figures);
        QVERIFY(server.requests().last().contains("Authorization: Bearer new"));
    }

    void understandsAnswers_data() {
        using Ending = ScriptedReply::Ending;
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("expected"); // the start of it
        const auto row = [](const char* name, const Script& script, const QString& expected) {
            QTest::newRow(name) << script << expected;
        };
        const auto malformed =
            QStringLiteral("The answer of the Claude service was not understood.");
        const auto unreachable = QStringLiteral("The Claude service could not be reached: ");
        const auto limited = QStringLiteral("The Claude service was asked too many times.");
        const auto status = QStringLiteral("The Claude service answered with status %1.");
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        const QByteArray goesOn = "HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n";
        const QByteArray megabytes(5 * 1024 * 1024, ' ');
        row("401 twice", {httpReply(401, {}), httpReply(401, {})},
            QStringLiteral("The Claude service did not accept the sign-in of Claude Code."));
        row("429", {httpReply(429, usage)}, limited);
        row("429 with a body that is too large",
            {{"HTTP/1.1 429 No\r\nContent-Length: 99999999999\r\n\r\n", Ending::keepsOpen}},
            limited);
        row("500", {httpReply(500, usage)}, status.arg(500));
        row("204", {httpReply(204, {})}, status.arg(204));
        row("redirect", {httpReply(302, {}, "Location: /elsewhere\r\n")}, status.arg(302));
        row("other protocol", {{"HTTP/1.1 101 Switching\r\n\r\n", Ending::keepsOpen}},
            status.arg(101));
        row("answers that are not final",
            {{goesOn + "HTTP/1.1 102 Processing\r\n\r\n" + httpReply(200, usage).bytes}}, figures);
        row("no final answer",
            {{goesOn.repeated(5 * 1024 * 1024 / goesOn.size()), Ending::keepsOpen}}, malformed);
        row("in chunks",
            {{ok + "transfer-encoding: chunked\r\n\r\n3\r\n" + usage.first(3) + "\r\n" +
                  QByteArray::number(usage.size() - 3, 16) + "\r\n" + usage.sliced(3) +
                  "\r\n0\r\n\r\n",
              Ending::keepsOpen}},
            figures);
        row("as long as the connection", {{ok + "\r\n" + usage}}, figures);
        row("not JSON", {httpReply(200, "<html>")}, malformed);
        row("too large", {httpReply(200, usage + megabytes)}, malformed);
        row("too large without an end", {{ok + "\r\n" + megabytes, Ending::keepsOpen}}, malformed);
        row("header without an end",
            {{ok + QByteArray("X: y\r\n").repeated(1024 * 1024), Ending::keepsOpen}}, malformed);
        row("header line without an end", {{ok + "X: " + megabytes, Ending::keepsOpen}}, malformed);
        row("not HTTP", {{"220 mail.example ESMTP\r\n"}}, malformed);
        row("closed in the header", {{ok}}, unreachable);
        row("closed in the body", {{ok + "Content-Length: 99\r\n\r\n{}"}}, unreachable);
        row("closed before the answer", {{{}}}, unreachable);
    }
    void understandsAnswers() {
        QFETCH(const Script, script);
        QFETCH(const QString, expected);
        tests::TlsServer server(m_identity, script);
        const QString actual = fetchFrom(sourceOf(server));
        QVERIFY2(actual.startsWith(expected), qPrintable(actual));
        QVERIFY(!actual.contains(QStringLiteral("secret-token")));
        QCOMPARE(server.requests().size(), script.size());
        QCOMPARE(m_clock.pendingAlarms(), 0u);
    }

    void givesUpAfterFifteenSeconds_data() {
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<int>("drips");
        QTest::newRow("silent") << ScriptedReply{{}, ScriptedReply::Ending::keepsOpen} << 0;
        QTest::newRow("dripping") << ScriptedReply{"HTTP/1.1 200 OK\r\n\r\n",
                                                   ScriptedReply::Ending::drips}
                                  << 20;
    }
    void givesUpAfterFifteenSeconds() {
        QFETCH(const ScriptedReply, reply);
        QFETCH(const int, drips);
        tests::TlsServer server(m_identity, {reply});
        providers::ClaudeQuotaClient client(sourceOf(server), m_secrets, m_clock);
        auto fetch = client.fetch(AskedBy::user);
        QTRY_VERIFY(server.requests().size() == 1 && server.drips() >= drips);
        m_clock.advance(5s);
        m_clock.suspend(1h);
        m_clock.advance(10s - 1ms);
        QCoreApplication::processEvents();
        QVERIFY(!fetch.isReady());
        m_clock.advance(1ms);
        QCOMPARE(outcome(QCoro::waitFor(std::move(fetch))), tooLate);
    }

    void passesThroughProxies_data() {
        QTest::addColumn<QString>("proxy"); // with %1 for the port
        QTest::addColumn<QByteArrayList>("replies");
        QTest::addColumn<QByteArrayList>("messages"); // in each of which this stands
        QTest::addColumn<QString>("expected");
        const QByteArray socksDone("\5\0\0\1\0\0\0\0\0\0", 10);
        const auto reason = [](const char* words) {
            return QStringLiteral("The Claude service could not be reached: ") +
                   QString::fromLatin1(words);
        };
        QTest::newRow("HTTP") << QStringLiteral("http://user:p%20w@127.0.0.1:%1")
                              << QByteArrayList{"HTTP/1.1 200 Go\r\n\r\n"}
                              << QByteArrayList{"CONNECT quota.invalid:$ HTTP/1.1\r\n"
                                                "Host: quota.invalid:$\r\n"
                                                "Proxy-Authorization: Basic dXNlcjpwIHc=\r\n\r\n"}
                              << figures;
        QTest::newRow("SOCKS") << QStringLiteral("socks5://127.0.0.1:%1")
                               << QByteArrayList{QByteArray("\5\0", 2), socksDone}
                               << QByteArrayList{"\5", "quota.invalid"} << figures;
        QTest::newRow("refusal") << QStringLiteral("127.0.0.1:%1")
                                 << QByteArrayList{"HTTP/1.1 407 No\r\nContent-Length: 1\r\n\r\n"}
                                 << QByteArrayList{"CONNECT "} << reason("proxy: status 407.");
        QTest::newRow("endless header")
            << QStringLiteral("127.0.0.1:%1")
            << QByteArrayList{"HTTP/1.1 200 Go\r\nX: " + QByteArray(1024 * 1024, ' ')}
            << QByteArrayList{"CONNECT "}
            << QStringLiteral("The answer of the Claude service was not understood.");
        QTest::newRow("silent") << QStringLiteral("127.0.0.1:%1") << QByteArrayList{}
                                << QByteArrayList{"CONNECT "}
                                << reason("proxy: it took too long to answer.");
        QTest::newRow("not supported")
            << QStringLiteral("https://user:pw@127.0.0.1:%1") << QByteArrayList{}
            << QByteArrayList{}
            << reason(
                   "https_proxy asks for a proxy of the kind \"https\", which is not supported.");
    }
    void passesThroughProxies() {
        QFETCH(const QString, proxy);
        QFETCH(const QByteArrayList, replies);
        QFETCH(const QByteArrayList, messages);
        QFETCH(const QString, expected);
        tests::TlsServer server(m_namedIdentity, {httpReply(200, usage)});
        const auto port = static_cast<quint16>(server.url({}).port());
        const tests::ScriptedProxy scripted(replies, port);
        providers::ClaudeQuotaClient client(sourceBehindProxy(server, proxy.arg(scripted.port())),
                                            m_secrets, m_clock);
        auto fetch = client.fetch(AskedBy::user);
        if (replies.isEmpty() && !messages.isEmpty()) {
            QTRY_COMPARE(scripted.messages().size(), messages.size());
            m_clock.advance(15s);
        }
        QCOMPARE(outcome(QCoro::waitFor(std::move(fetch))), expected);
        QCOMPARE(scripted.messages().size(), messages.size());
        for (qsizetype i = 0; i < messages.size(); ++i) {
            const QByteArray told = QByteArray(messages[i]).replace('$', QByteArray::number(port));
            QVERIFY2(scripted.messages()[i].contains(told), scripted.messages()[i]);
        }
        QCOMPARE(server.requests().size(), expected == figures ? 1 : 0);
    }

    void waitsForNoProxyScript() {
        // The desktop's settings are asked, which libproxy takes from this variable too.
        tests::ScriptedProxy silent{{}};
        qputenv("http_proxy", "pac+http://127.0.0.1:" + QByteArray::number(silent.port()) + "/pac");
        tests::TlsServer server(m_identity, {httpReply(200, usage)});
        providers::ClaudeQuotaClient client(sourceOf(server), m_secrets, m_clock);
        for (int i = 0; i < 2; ++i) {
            auto fetch = client.fetch(AskedBy::user);
            QTRY_COMPARE(silent.messages().size(), 1);
            m_clock.advance(15s);
            QCOMPARE(outcome(QCoro::waitFor(std::move(fetch))), tooLate);
        }
        QCOMPARE(silent.connections(), 1);
        qunsetenv("http_proxy");
        silent.close();
        QCOMPARE(outcome(QCoro::waitFor(client.fetch(AskedBy::user))), figures);
    }

    void pausesAsTheServiceWants_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<std::chrono::seconds>("pause");
        const auto row = [](const char* header, std::chrono::seconds pause) {
            QTest::newRow(header) << QByteArray(header) << pause;
        };
        row("Retry-After: 120", 2min);
        row("retry-after: 99999999999999999999", 1h);
        row("Retry-After: Fri, 10 Apr 2026 00:10:00 GMT", 10min);
        row("Retry-After: Sat, 10 Apr 2027 00:10:00 GMT", 1h);
        row("Retry-After: Thu, 09 Apr 2026 00:00:00 GMT", 0s);
        row("Retry-After: -1", 0s);
        row("Retry-After: soon", 0s);
        row("X-Nothing: 1", 0s);
    }
    void pausesAsTheServiceWants() {
        QFETCH(const QByteArray, header);
        QFETCH(const std::chrono::seconds, pause);
        tests::ManualClock clock(now);
        tests::TlsServer server(m_identity, {httpReply(429, {}, header + "\r\n"),
                                             httpReply(200, usage), httpReply(200, usage)});
        providers::ClaudeQuotaClient client(sourceOf(server), m_secrets, clock);
        const auto limited = QStringLiteral("The Claude service was asked too many times.");
        QCOMPARE(outcome(QCoro::waitFor(client.fetch(AskedBy::timer))), limited);
        if (pause > 0s) {
            clock.advance(pause - 1s);
            QCOMPARE(outcome(QCoro::waitFor(client.fetch(AskedBy::timer))), limited);
            QCOMPARE(server.requests().size(), 1);
            clock.advance(1s);
        }
        QCOMPARE(outcome(QCoro::waitFor(client.fetch(AskedBy::timer))), figures);
        QCOMPARE(clock.pendingAlarms(), 0u);
    }

    void letsTheUserAskInAPause() {
        tests::TlsServer server(m_identity, {httpReply(429, {}, "Retry-After: 120\r\n"),
                                             httpReply(200, usage), httpReply(200, usage)});
        providers::ClaudeQuotaClient client(sourceOf(server), m_secrets, m_clock);
        QVERIFY(!QCoro::waitFor(client.fetch(AskedBy::timer)));
        QCOMPARE(outcome(QCoro::waitFor(client.fetch(AskedBy::user))), figures);
        QCOMPARE(outcome(QCoro::waitFor(client.fetch(AskedBy::timer))), figures);
    }

    void trustsWhatTheEnvironmentNames_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("directories");
        QTest::addColumn<bool>("isTrusted");
        const QByteArray home = QDir::homePath().toUtf8();
        const QByteArray directories = "/nowhere:" + home + "/roots";
        tests::writeFile(QDir::homePath() + QStringLiteral("/roots/mine"),
                         m_identity.certificate.toPem());
        QTest::newRow("a file") << home + "/roots/mine" << QByteArray() << true;
        QTest::newRow("directories") << QByteArray() << directories << true;
        QTest::newRow("neither") << QByteArray() << QByteArray() << false;
        QTest::newRow("others") << QByteArray("/nowhere") << QByteArray("/nowhere") << false;
    }
    void trustsWhatTheEnvironmentNames() {
        QFETCH(const QByteArray, file);
        QFETCH(const QByteArray, directories);
        QFETCH(const bool, isTrusted);
        tests::TlsServer server(m_identity, {httpReply(200, usage)});
        auto source = sourceOf(server);
        source.tls.reset();
        source.network.certificateFile = file;
        source.network.certificateDirectories = directories;
        const QString actual = fetchFrom(source);
        QVERIFY2(isTrusted ? actual == figures
                           : actual.startsWith(QStringLiteral("The Claude service could not be "
                                                              "reached: SSL handshake failed: ")),
                 qPrintable(actual));
        QCOMPARE(server.requests().size(), isTrusted ? 1 : 0);
    }

    void sendsNothingToOthers() {
        tests::TlsServer server(m_namedIdentity, {});
        auto source = sourceOf(server);
        source.tls->setCaCertificates({m_namedIdentity.certificate});
        const QString unreachable = QStringLiteral("The Claude service could not be reached: ");
        QVERIFY(fetchFrom(source).startsWith(unreachable + QStringLiteral("SSL handshake failed")));
        server.stop();
        QCOMPARE(fetchFrom(source), unreachable + QStringLiteral("Connection refused."));
        QVERIFY(server.requests().isEmpty());
    }
};

TALLYVANE_TEST_MAIN(ClaudeQuotaClientTest)
#include "claude_quota_client_test.moc"
