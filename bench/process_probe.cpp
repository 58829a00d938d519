#include "process_probe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace {

std::optional<double> residentOf(const QString &statusPath) {
    QFile status(statusPath);
    if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("VmRSS:")) continue;
        // "VmRSS:     123456 kB"
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2) return parts[1].toDouble() / 1024.0;
    }
    return std::nullopt;
}

}  // namespace

ProcessProbe::ProcessProbe(const QString &program, const QStringList &arguments,
                           const QString &home, const QString &platform) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    env.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("PARLORBOX_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, arguments);
}

ProcessProbe::~ProcessProbe() {
    stop();
}

std::optional<double> ProcessProbe::waitForFirstFrame(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    if (!m_process.waitForStarted(timeoutMs)) return std::nullopt;
    while (clock.elapsed() < timeoutMs) {
        if (m_output.contains(": first frame\n")) return double(clock.nsecsElapsed()) / 1e6;
        if (m_process.state() != QProcess::Running) return std::nullopt;
        m_process.waitForReadyRead(5);
        m_output += m_process.readAll();
    }
    return std::nullopt;
}

std::optional<double> ProcessProbe::residentMiB() const {
    if (m_process.state() != QProcess::Running) return std::nullopt;
    return residentOf(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
}

void ProcessProbe::stop() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString ProcessProbe::output() {
    m_output += m_process.readAll();
    return QString::fromLocal8Bit(m_output);
}

double ownResidentMiB() {
    return residentOf(QStringLiteral("/proc/self/status")).value_or(0);
}
