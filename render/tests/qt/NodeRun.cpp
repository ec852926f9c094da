#include "NodeRun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <mutex>

namespace wl::testing {
namespace {

const QString kScripts = QStringLiteral(WORDLOOM_READERS_SOURCE);
const QString kInstalled = QStringLiteral(WORDLOOM_READERS_DIR);

// The outcome of installing the packages, once per test process.
const TNodeRun& Installed() {
  static TNodeRun outcome;
  static std::once_flag once;
  std::call_once(once, [] {
    if (QStandardPaths::findExecutable("node").isEmpty()) {
      outcome.Skip = "node is not installed (Debian package nodejs)";
      return;
    }
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start("bash", {kScripts + "/install.sh", kInstalled});
    if (!install.waitForFinished(600000)) {
      outcome.Error = "installing the readers did not finish";
      return;
    }
    const std::string said = install.readAll().toStdString();
    if (install.exitStatus() == QProcess::NormalExit && install.exitCode() == 3) outcome.Skip = said;
    else if (install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0)
      outcome.Error = "installing the readers failed: " + said;
  });
  return outcome;
}

}  // namespace

TNodeRun RunNodeScript(const char* script, const QStringList& args, int msecs) {
  TNodeRun run = Installed();
  if (!run.Skip.empty() || !run.Error.empty()) return run;
  QProcess node;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("NODE_PATH", kInstalled + "/node_modules");
  node.setProcessEnvironment(env);
  node.start("node", QStringList{kScripts + "/" + script} + args);
  if (!node.waitForFinished(msecs)) {
    node.kill();
    node.waitForFinished();
    run.Error = std::string(script) + " did not finish";
    return run;
  }
  run.Output = node.readAllStandardOutput().toStdString();
  if (node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
    run.Error = std::string(script) + " failed: " + node.readAllStandardError().left(2000).toStdString();
  return run;
}

}  // namespace wl::testing
