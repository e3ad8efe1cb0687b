#include "providers/advice.h"
#include "providers/claude/claude_quota_client.h"
#include "support/fake_secret_store.h"
#include "support/home_files.h"
#include "support/manual_clock.h"
#include "support/scripted_proxy.h"
#include "support/test_main.h"
#include "support/tls_server.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace tallyvane;
using providers::AskedBy;
using tests::httpReply;
using tests::ScriptedReply;
using Script = QList<ScriptedReply>;
using Ending = ScriptedReply::Ending;

namespace {

constexpr model::Timestamp now = std::chrono::sys_days{std::chrono::year{2026} / 4 / 10};
const QByteArray usage = R"({"five_hour":{"utilization":37.5}})";

QByteArray record(const QByteArray& token, std::chrono::seconds validFor = 24h) {
    const auto expiry = std::chrono::milliseconds{(now + validFor).time_since_epoch() / 1ms};
    return R"({"claudeAiOauth":{"accessToken":")" + token + R"(","expiresAt":)" +
           QByteArray::number(qint64{expiry.count()}) + R"(,"subscriptionType":"claude_max"}})";
}

/// The figures, or the error's short text and text.
QByteArray outcome(const providers::QuotaResult& r) {
    if (r) {
        return u"%1: %2"_s.arg(*r->planName).arg(r->fiveHour->usedPercent).toUtf8();
    }
    const bool isInPlace = r.error().shownAt == providers::QuotaFailure::Place::besideFigures;
    const QByteArray shortText = r.error().shortText.value_or(u"-"_s).toUtf8();
    const bool isAdvised =
        shortText == "-" || !providers::storedStatusAdvice(*r.error().shortText).isEmpty();
    return isInPlace && isAdvised ? shortText + ": " + r.error().text.text().toUtf8()
                                  : QByteArray("elsewhere");
}

const ScriptedReply answer = httpReply(200, usage);
const QByteArray figures = "Claude Max: 37.5";
const QByteArray unreachable = "Network error: The Claude service could not be reached: ";
const QByteArray tooLate = unreachable + "it took too long to answer.";
const QByteArray limited = "Rate limited: The Claude service was asked too many times.";
const QByteArray malformed = "-: The answer of the Claude service was not understood.";

} // namespace

class ClaudeQuotaClientTest : public tests::HermeticTest {
    Q_OBJECT

    const tests::TlsIdentity m_identity = tests::makeTlsIdentity();
    const tests::TlsIdentity m_namedIdentity = tests::makeTlsIdentity(u"DNS:quota.invalid"_s);
    const QString m_file = tests::inHome("credentials.json");
    tests::FakeSecretStore m_secrets;
    tests::ManualClock m_clock{now};

    struct Source {
        providers::ClaudeQuotaSource quotas;
        std::optional<QSslConfiguration> trust;
    };

    Source sourceOf(const tests::TlsServer& server) const {
        Source source{.quotas = {.usageURL = server.url(u"/usage"_s),
                                 .credentialsFile = m_file.toStdString()}};
        source.trust.emplace().setCaCertificates({m_identity.certificate});
        return source;
    }

    providers::ClaudeQuotaClient clientOf(const tests::TlsServer& server) {
        const Source source = sourceOf(server);
        return {source.quotas, m_secrets, m_clock, source.trust};
    }

    static QByteArray fetch(providers::ClaudeQuotaClient& client, AskedBy askedBy = AskedBy::user) {
        const auto task = client.fetch(askedBy);
        return outcome(QCoro::waitFor(task));
    }

    QByteArray fetchFrom(const Source& source) {
        providers::ClaudeQuotaClient client(source.quotas, m_secrets, m_clock, source.trust);
        return fetch(client);
    }

private Q_SLOTS:
    void initTestCase() { cleanup(); }
    void cleanup() {
        tests::writeFile(m_file, record("secret-token"));
        m_secrets = tests::FakeSecretStore();
    }

    void sendsTheTokenAndNothingElse() {
        tests::TlsServer server(m_identity, {httpReply(200, usage, "Set-Cookie: a=b\r\n"), answer});
        auto client = clientOf(server);
        QCOMPARE(fetch(client), figures);
        QCOMPARE(fetch(client), figures);
        QCOMPARE(m_secrets.lookups, 1);
        const QByteArrayList expected{"GET /usage HTTP/1.1",
                                      "Host: " + server.url({}).authority().toUtf8(),
                                      "Authorization: Bearer secret-token",
                                      "anthropic-beta: oauth-2025-04-20", "Connection: close"};
        QCOMPARE(server.requests(), (QList{expected, expected}));
    }

    void findsTheSignIn() {
        // `token` is what is sent, if anything.
        const auto check = [this](const QByteArray& item, const QByteArray& file,
                                  const QByteArray& token, const QByteArray& expected) {
            m_secrets.items.insert(u"Claude Code-credentials"_s, item);
            tests::writeFile(m_file, file);
            tests::TlsServer server(m_identity, {answer});
            QCOMPARE(fetchFrom(sourceOf(server)), expected);
            QCOMPARE(server.requests().value(0).value(2),
                     token.isEmpty() ? QByteArray() : "Authorization: Bearer " + token);
        };
        const QByteArray notFound = "Keychain auth: No sign-in of Claude Code was found.";
        const QByteArray tooLarge = record("file") + QByteArray(1024 * 1024, ' ');
        check(record("item"), record("file"), "item", figures);
        check("{", record("file"), "file", figures);
        check({}, {}, {}, notFound);
        check({}, tooLarge, {}, notFound);
        check(record("item", 0s), record("file"), {},
              "Sign-in expired: The sign-in of Claude Code has expired.");
    }

    void understandsResponses() {
        ScriptedReply refusal = httpReply(401, {});
        refusal.before = [this] { tests::writeFile(m_file, record("new")); };
        tests::TlsServer renewing(m_identity, {refusal, answer});
        QCOMPARE(fetchFrom(sourceOf(renewing)), figures);
        QVERIFY(renewing.requests().last().contains("Authorization: Bearer new"));

        const auto check = [this](const char* name, const Script& script,
                                  const QByteArray& expected) {
            tests::TlsServer server(m_identity, script);
            const QByteArray actual = fetchFrom(sourceOf(server));
            QVERIFY2(actual == expected, name + (": " + actual));
            QVERIFY2(server.requests().size() == script.size(), name);
            QCOMPARE(m_clock.pendingAlarms(), 0u);
        };
        const QByteArray status = "-: The Claude service answered with status ";
        const QByteArray ok = "HTTP/1.1 200 OK\r\n";
        const QByteArray interim = "HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n";
        const QByteArray megabytes(5 * 1024 * 1024, ' ');
        check("401 twice", {httpReply(401, {}), httpReply(401, {})},
              "Sign-in expired: The Claude service did not accept the sign-in of Claude Code.");
        check("429 and an endless body",
              {{"HTTP/1.1 429 No\r\nContent-Length: 99999999999\r\n\r\n", Ending::keepsOpen}},
              limited);
        check("500", {httpReply(500, usage)}, status + "500.");
        check("other protocol", {{"HTTP/1.1 101 Switching\r\n\r\n", Ending::keepsOpen}},
              status + "101.");
        check("interim responses", {{interim + "HTTP/1.1 102 Processing\r\n\r\n" + answer.bytes}},
              figures);
        check("chunks",
              {{ok + "transfer-encoding: chunked\r\n\r\n3\r\n" + usage.first(3) + "\r\n" +
                    QByteArray::number(usage.size() - 3, 16) + "\r\n" + usage.sliced(3) +
                    "\r\n0\r\n\r\n",
                Ending::keepsOpen}},
              figures);
        check("no length", {{ok + "\r\n" + usage}}, figures);
        check("not JSON", {httpReply(200, "<html>")}, malformed);
        const QByteArray interims = interim.repeated(megabytes.size() / interim.size());
        for (const QByteArray& endless :
             {interims, ok + "\r\n" + megabytes, ok + "X: " + megabytes}) {
            check("endless", {{endless, Ending::keepsOpen}}, malformed);
        }
        check("closed too early", {{ok + "Content-Length: 99\r\n\r\n{}"}},
              unreachable + "The TLS/SSL connection has been closed.");
    }

    void givesUpAfterFifteenSeconds() {
        for (const char* answered : {"", "HTTP/1.1 200 OK\r\n\r\n{"}) {
            tests::TlsServer server(m_identity, {{answered, Ending::keepsOpen}});
            auto client = clientOf(server);
            const auto task = client.fetch(AskedBy::user);
            TALLYVANE_TRY_COMPARE(server.requests().size(), 1);
            m_clock.advance(5s);
            m_clock.suspend(1h);
            m_clock.advance(10s - 1ms);
            QCoreApplication::processEvents();
            QVERIFY(!task.isReady());
            m_clock.advance(1ms);
            QCOMPARE(outcome(QCoro::waitFor(task)), tooLate);
        }
    }

    /// Only the proxy can resolve the server's name.
    void passesThroughProxies() {
        // The proxy gives `replies` to messages that contain `messages`.
        const auto check = [this](const char* variable, const QByteArrayList& replies,
                                  const QByteArrayList& messages, const QByteArray& expected) {
            tests::TlsServer server(m_namedIdentity, {answer});
            const auto port = static_cast<quint16>(server.url({}).port());
            const tests::ScriptedProxy proxy(replies, port);
            auto source = sourceOf(server);
            source.quotas.usageURL.setHost(u"quota.invalid"_s);
            source.trust->setCaCertificates({m_namedIdentity.certificate});
            source.quotas.network.proxy.httpsProxy =
                QString::fromLatin1(variable).arg(proxy.port());
            providers::ClaudeQuotaClient client(source.quotas, m_secrets, m_clock, source.trust);
            const auto task = client.fetch(AskedBy::user);
            if (replies.isEmpty()) {
                TALLYVANE_TRY_COMPARE(proxy.messages().size(), messages.size());
                m_clock.advance(15s);
            }
            QCOMPARE(outcome(QCoro::waitFor(task)), expected);
            QCOMPARE(proxy.messages().size(), messages.size());
            for (qsizetype i = 0; i < messages.size(); ++i) {
                const auto part = QByteArray(messages[i]).replace('$', QByteArray::number(port));
                QVERIFY2(proxy.messages()[i].contains(part), proxy.messages()[i]);
            }
            QCOMPARE(server.requests().size(), expected == figures ? 1 : 0);
        };
        check("http://user:p%20w@127.0.0.1:%1", {"HTTP/1.1 200 Go\r\n\r\n"},
              {"CONNECT quota.invalid:$ HTTP/1.1\r\nHost: quota.invalid:$\r\n"
               "Proxy-Authorization: Basic dXNlcjpwIHc=\r\n\r\n"},
              figures);
        check("socks5://127.0.0.1:%1",
              {QByteArray("\5\0", 2), QByteArray("\5\0\0\1\0\0\0\0\0\0", 10)},
              {"\5", "quota.invalid"}, figures);
        check("127.0.0.1:%1", {"HTTP/1.1 407 No\r\nContent-Length: 1\r\n\r\n"}, {"CONNECT "},
              unreachable + "proxy: status 407.");
        check("127.0.0.1:%1", {}, {"CONNECT "}, unreachable + "proxy: it took too long to answer.");
    }

    void waitsForNoProxyScript() {
        // libproxy reads the desktop's setting from this variable too.
        tests::ScriptedProxy silent{{}};
        qputenv("http_proxy", "pac+http://127.0.0.1:" + QByteArray::number(silent.port()) + "/pac");
        tests::TlsServer server(m_identity, {answer});
        auto client = clientOf(server);
        for (int i = 0; i < 2; ++i) {
            const auto task = client.fetch(AskedBy::user);
            TALLYVANE_TRY_COMPARE(silent.messages().size(), 1);
            m_clock.advance(15s);
            QCOMPARE(outcome(QCoro::waitFor(task)), tooLate);
        }
        QCOMPARE(silent.messages().size(), 1);
        qunsetenv("http_proxy");
    }

    void pausesTheTimer() {
        const auto check = [this](const char* header, std::chrono::seconds pause) {
            tests::ManualClock clock(now);
            tests::TlsServer server(
                m_identity, {httpReply(429, {}, header + QByteArray("\r\n")), answer, answer});
            const Source source = sourceOf(server);
            providers::ClaudeQuotaClient client(source.quotas, m_secrets, clock, source.trust);
            QCOMPARE(fetch(client, AskedBy::timer), limited);
            QCOMPARE(clock.pendingAlarms(), pause > 0s ? 1u : 0u);
            clock.advance(std::max(pause - 1s, 0s));
            QCOMPARE(fetch(client, AskedBy::timer), pause > 0s ? limited : figures);
            clock.advance(1s);
            QVERIFY2(fetch(client, AskedBy::timer) == figures, header);
            QVERIFY2(clock.pendingAlarms() == 0u, header);
        };
        check("Retry-After: 120", 2min);
        check("retry-after: 99999999999999999999", 1h);
        check("Retry-After: Fri, 10 Apr 2026 00:10:00 GMT", 10min);
        check("Retry-After: Thu, 09 Apr 2026 00:00:00 GMT", 0s);
        check("Retry-After: -1", 0s);

        // The user may ask nevertheless.
        tests::TlsServer server(m_identity,
                                {httpReply(429, {}, "Retry-After: 120\r\n"), answer, answer});
        auto client = clientOf(server);
        QCOMPARE(fetch(client), limited);
        QCOMPARE(fetch(client), figures);
        QCOMPARE(fetch(client, AskedBy::timer), figures);
    }

    void trustsWhatTheEnvironmentNames() {
        const auto check = [this](const QByteArray& file, const QByteArray& directories,
                                  bool isTrusted) {
            tests::TlsServer server(m_identity, {answer});
            auto source = sourceOf(server);
            source.trust.reset();
            source.quotas.network.certificateFile = file;
            source.quotas.network.certificateDirectories = directories;
            const QByteArray actual = fetchFrom(source);
            QVERIFY2(
                actual.startsWith(isTrusted ? figures : unreachable + "SSL handshake failed: "),
                actual);
            QCOMPARE(server.requests().size(), isTrusted ? 1 : 0);
        };
        const QByteArray roots = QDir::homePath().toUtf8() + "/roots";
        tests::writeFile(QString::fromUtf8(roots + "/mine"), m_identity.certificate.toPem());
        check(roots + "/mine", {}, true);
        check({}, "/nowhere:" + roots, true);
        check({}, {}, false);
    }

    void sendsNothingToOthers() {
        tests::TlsServer server(m_namedIdentity, {});
        auto source = sourceOf(server);
        source.trust->setCaCertificates({m_namedIdentity.certificate});
        QVERIFY(fetchFrom(source).startsWith(unreachable + "SSL handshake failed"));
        QVERIFY(server.requests().isEmpty());
    }
};

TALLYVANE_TEST(ClaudeQuotaClientTest)
#include "claude_quota_client_test.moc"
