#pragma once
// Credentials store: passwords live in the system keyring (Secret Service, service "Kinotrax"),
// never in the settings file. Without a keyring they live in memory for this run only.
//
// Without a D-Bus session (DBUS_SESSION_BUS_ADDRESS empty: tests, CI, a bare console) the keyring
// is never touched, so nothing waits and no daemon gets autostarted. Otherwise every keyring call
// waits at most a few seconds; after the first failure the keyring is not asked again in this run.
// Callable from any thread.

#include <QString>

// The stored value; empty when there is none.
QString Nacist_tajemstvi(const QString& klic);

// Stores `hodnota` under `klic`; an empty value deletes the entry. Returns true when the keyring
// holds the result, false when it is kept in memory for this run only.
bool Ulozit_tajemstvi(const QString& klic, const QString& hodnota);
