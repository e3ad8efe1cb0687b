#include "model/file_io.h"
#include "support/command_run.h"
#include "support/gnome_keyring.h"
#include "support/private_bus.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace tallyvane;
using namespace Qt::StringLiterals;
using tests::inHome;

namespace {

/// A check as "id state: text advice".
QStringList checkLines(const QJsonObject& report) {
    QStringList lines;
    for (const QJsonValue& value : report["checks"_L1].toArray()) {
        const QJsonObject check = value.toObject();
        lines.append(check["id"_L1].toString() + u' ' + check["state"_L1].toString() + u": "_s +
                     check["text"_L1].toString() + u' ' + check["advice"_L1].toString());
    }
    return lines;
}

/// A sign-in of Claude Code that ends after these hours, or has ended.
QByteArray signIn(int hours) {
    const qint64 end =
        QDateTime::currentDateTimeUtc().addSecs(hours * 3600 + 60).toMSecsSinceEpoch();
    return R"({"claudeAiOauth":{"accessToken":"SECRET","expiresAt":)" + QByteArray::number(end) +
           "}}";
}

} // namespace

/// Runs `tallyvane doctor` in prepared homes.
class DoctorTest : public tests::HermeticTest {
    Q_OBJECT

    /// Runs it after `preparation`, by the shell. Checks that it tells no secret, that each fault
    /// has its advice, and that it ends as expected with these parts, "*" for anything between, in
    /// its lines.
    static void check(const char* preparation, int exitCode,
                      std::initializer_list<const char*> parts, const char* arguments = "") {
        const tests::CommandRun doctor =
            tests::runShell(u"cd\n"_s + QString::fromUtf8(preparation) +
                            u"\nexec \"$0\" doctor --json "_s + QString::fromUtf8(arguments));
        const auto report = QJsonDocument::fromJson(doctor.output.toUtf8()).object();
        const QString lines = checkLines(report).join(u'\n');
        QVERIFY2(doctor.exitCode == exitCode && doctor.error.isEmpty() &&
                     report["works"_L1].toBool() == (exitCode == 0),
                 qPrintable(doctor.error + lines));
        for (const char* part : parts) {
            const auto pattern = QRegularExpression::escape(QString::fromUtf8(part))
                                     .replace(u"\\*"_s, u".*"_s)
                                     .replace(u"\\$HOME"_s, QDir::homePath());
            QVERIFY2(lines.contains(QRegularExpression(pattern)),
                     qPrintable(QLatin1StringView(part) + u'\n' + lines));
        }
        QVERIFY2(!lines.contains(u"SECRET"_s) && !lines.contains(u"@example"_s), qPrintable(lines));
        for (const QJsonValue& value : report["checks"_L1].toArray()) {
            const QString state = value["state"_L1].toString();
            const bool isFault = state == u"broken" || state == u"attention";
            QVERIFY2(!isFault || !value["advice"_L1].toString().isEmpty(), qPrintable(lines));
        }
    }

private Q_SLOTS:
    void cleanup() {
        tests::clearHome();
        HermeticTest::cleanup();
    }

    void looksOnly() {
        check("", 3,
              {"codex.program broken: Could not find Codex CLI Install", "claude.keyring unknown",
               "claude.file unknown", "claude.signIn broken: *'claude'", "claude.service unknown",
               "logs.codex unknown", "files.snapshot unknown", "desktop."});
        QVERIFY(!QFile::exists(inHome("data")) && !QFile::exists(inHome("config")));
    }

    void findsCodex() {
        tests::install(".nvm/versions/node/v22.1.0/bin/codex", "echo >\"$HOME/started\"");
        check(
            "", 3,
            {"codex.program broken: *config set codex-path $HOME/.nvm/versions/node/v22.1.0/bin/"});
        QVERIFY(!QFile::exists(inHome("started")));
        tests::installCodex(42, "[ \"$1\" = --version ] && exec echo codex-cli 0.1 me@example.com");
        check("", 0,
              {"codex.program fine: In use: $HOME/.local/bin/codex, a standard place",
               "codex.elsewhere unknown: *v22",
               "codex.version fine: Version: codex-cli 0.1 (e-mail", "codex.answer fine"});
        QVERIFY(!QFile::exists(inHome("started")));
        tests::install(".local/bin/codex",
                       "echo '{\"error\":{\"message\":\"a@example.com: authentication required\"},"
                       "\"id\":1}'; [ \"$1\" = --version ] || cat");
        check("\"$0\" config set codex-path \"$HOME/.local/bin/codex\"", 3,
              {"codex.program fine: *chosen", "codex.answer broken: *'codex login'"});
    }

    void readsTheSignIn() {
        const QString file = inHome(".claude/.credentials.json");
        tests::writeFile(file, signIn(3));
        check("", 0, {"claude.file fine", "claude.signIn fine: *in the file is used*in 3 h"});
        check("chmod 644 .claude/.credentials.json", 0, {"claude.file attention: *chmod 600"});
        tests::writeFile(file, signIn(-49));
        check("", 3, {"claude.signIn broken: *expired 2 d ago Start 'claude' once"}, "--online");
        tests::writeFile(file, "{}");
        check("", 3, {"claude.file broken: *holds no sign-in", "claude.signIn broken"});
        check("mkdir c; mv .claude/.credentials.json c/; export CLAUDE_CONFIG_DIR=\"$HOME/c\"", 3,
              {"claude.file attention: *ln -sfT $HOME/c/.credentials.json"});

        const tests::PrivateBus bus;
        const tests::GnomeKeyring keyring;
        TALLYVANE_TRY_VERIFY(tests::GnomeKeyring::store(u"service"_s, signIn(3)));
        check("", 0, {"claude.keyring fine", "claude.signIn fine: *in the keyring is used"});
        tests::callOnBus(u"org.freedesktop.secrets"_s, "/org/freedesktop/secrets",
                         "org.freedesktop.Secret.Service.Lock "
                         "\"['/org/freedesktop/secrets/collection/login']\"");
        check("", 3, {"claude.keyring attention: *locked*Unlock", "claude.signIn broken: *Unlock"});
    }

    void explainsTheNetwork() {
        check("export https_proxy=http://me:SECRET@[::1]:31 SSL_CERT_FILE=/missing", 3,
              {"network.proxy fine: Through the proxy http://[::1]:31, from https_proxy",
               "network.certificates broken: 0 certificates in SSL_CERT_FILE=/missing Unset"});
        check("export ALL_PROXY=ftp://me:SECRET@host", 3,
              {"network.proxy broken: *Set all_proxy to"});
        tests::writeFile(inHome(".claude/.credentials.json"), signIn(3));
        check("export https_proxy=http://me:SECRET@127.0.0.1:1", 3,
              {"claude.service broken: *could not be reached*the proxy"}, "--online");
    }

    /// The commands of the notes work.
    void findsSessionLogs() {
        tests::writeFile(inHome("c c/projects/-w/a.jsonl"),
                         R"({"type":"assistant","message":{"usage":{"output_tokens":1000}}})");
        const QString environment = u"export CLAUDE_CONFIG_DIR=\"$HOME/c c\"\n"_s;
        check(qPrintable(environment), 3,
              {"logs.claude unknown", "logs.elsewhere attention: CLAUDE_CONFIG_DIR is set"});
        for (const char* usual : {"", "mkdir -p .claude/projects", "ln -s no .claude/projects"}) {
            QDir(inHome(".claude")).removeRecursively();
            tests::runShell(u"cd; mkdir .claude; "_s + QLatin1StringView(usual));
            const QString command = environment + u"\"$0\" tokens"_s;
            const QStringList note = tests::runShell(command).output.split(u'\n');
            QVERIFY2(note.value(3).startsWith(u"! CLAUDE_CONFIG_DIR"), qPrintable(note.join(u'|')));
            QCOMPARE(tests::runShell(note[4].section(u": "_s, 1)).exitCode, 0);
            const QString counted = tests::runShell(command).output;
            QVERIFY2(counted.contains(u"Claude: 1000 tokens\n1 files"_s) && !counted.contains(u'!'),
                     qPrintable(counted));
        }
        check(qPrintable(environment), 3, {"logs.claude fine: *1 files counted"});

        check("mkdir -p .codex/archived_sessions config/claude/projects; rm -r .claude", 3,
              {"logs.elsewhere attention: $HOME/.codex/sessions is missing*ln -sT "
               "$HOME/.codex/archived_sessions $HOME/.codex/sessions",
               "logs.elsewhere attention: *config/claude/projects*mkdir -p $HOME/.claude && ln"});
    }

    void judgesItsFiles() {
        tests::installCodex(42);
        tests::run("refresh");
        check("", 0,
              {"files.snapshot fine: *mode 0600, written just now", "files.history fine",
               "files.lock fine: *mode 0600", "files.settings fine"});
        const auto lock = model::tryLock(inHome("data/Gaugewell/tallyvane.lock").toStdString());
        QVERIFY(lock && *lock);
        const QString holder =
            u"held by process %1 (*kill %1"_s.arg(QCoreApplication::applicationPid());
        check("echo x >config/group.corvelle.Gaugewell.conf; cd data/Gaugewell; echo "
              ">usage-history.json",
              0,
              {"files.history attention: *cannot be understood*mv -T", qPrintable(holder),
               "files.settings attention: *cannot be understood"});
        check("cd data/Gaugewell; rm quota-snapshot.json; mkdir quota-snapshot.json", 3,
              {"files.snapshot broken: *no regular file*mv -T"});
    }

    void looksAtTheDesktop() {
        tests::install("libexec/tallyvane/tallyvane-desktop", "");
        const tests::PrivateBus bus;
        const tests::CommandRun doctor =
            tests::runShell(u"cd; mkdir bin; cp \"$0\" \"${0%/*}/libtallyvane-program.so\" bin; "
                            "XDG_CURRENT_DESKTOP=ubuntu:GNOME exec bin/tallyvane doctor"_s);
        const auto contains = [&doctor](const QString& part) {
            return doctor.output.contains(part);
        };
        QVERIFY2(contains(u"✗ Could not find Codex CLI\n      Install the Codex CLI"_s) &&
                     contains(u"– The program is not running\n"_s) &&
                     contains(u"! Nothing shows status items"_s) &&
                     contains(u"'sudo apt install gnome-shell-extension-appindicator'"_s) &&
                     contains(u"! Nothing shows notifications\n"_s) &&
                     contains(u"– The program does not start at login\n"_s) &&
                     doctor.output.endsWith(u"A refresh would not work.\n"_s),
                 qPrintable(doctor.output));
    }
};

TALLYVANE_TEST(DoctorTest)
#include "doctor_test.moc"
