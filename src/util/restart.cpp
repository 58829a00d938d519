#include "util/restart.h"

#include "util/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTextStream>

#include <cstdlib>

void RestartRequest::request() {
    if (m_requested) return;
    m_requested = true;
    emit requestedChanged();
}

Launch Launch::ofThisRun(const QStringList &arguments) {
    return Launch{QCoreApplication::applicationFilePath(), arguments, QDir::currentPath()};
}

QStringList Launch::argumentsOf(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool startDetached(const Launch &launch) {
    return QProcess::startDetached(launch.program, launch.arguments, launch.workingDirectory);
}

int endRun(int status, bool restartRequested, const Launch &launch, SingleInstance &lock,
           const Launcher &launcher) {
    if (!restartRequested) return status;
    lock.release();
    if (!launcher(launch)) {
        QTextStream(stdout) << "parlorbox: could not start again: " << launch.program
                            << "; start it by hand" << Qt::endl;
        return EXIT_FAILURE;
    }
    QTextStream(stdout) << "parlorbox: restarting" << Qt::endl;
    return status;
}
