#pragma once
// Runs the built kinotrax-cli as a separate process with its own data folder and extra
// environment, and hands back its exit code and both outputs.

#include <QProcess>
#include <QStringList>

struct Vysledek_cli {
    int kod = -1;  // -1 when it did not finish in time
    QByteArray out, err;
};

inline Vysledek_cli Spustit_cli(const QStringList& argumenty, const QString& xdg_data_home,
                                const QList<std::pair<QString, QString>>& prostredi = {},
                                const QString& pracovni_slozka = {})
{
    QProcess p;
    p.setWorkingDirectory(pracovni_slozka);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), xdg_data_home);
    for (const auto& [nazev, hodnota] : prostredi)
        env.insert(nazev, hodnota);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KINOTRAX_CLI), argumenty);
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}
