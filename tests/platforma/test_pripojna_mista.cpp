// The root of a path's drive and whether its disk is connected, from mount tables made up by the
// test: removable media folders, known but unmounted mount points, and network disks that do not
// answer (asked once per walk).
#include "platforma/pripojna_mista.h"
#include "support/pripojeni.h"

#include <QTest>

class Test_pripojna_mista : public QObject {
    Q_OBJECT

private slots:
    void tabulka_pripojeni()
    {
        // Spaces and non-ASCII letters in the mount point are written as octal escapes, one mount
        // point ends with a slash, and the comment, the blank line and the swap line with mount
        // point "none" give no entry.
        const QByteArray obsah = "# /etc/fstab\n"
                                 "UUID=1 / ext4 defaults 0 1\n"
                                 "/dev/sdb1 /media/jan/M\\305\\257j\\040disk vfat rw 0 0\n"
                                 "server:/video   /srv/video/  nfs4 rw 0 0\n"
                                 "/swapfile none swap sw 0 0\n"
                                 "\n";
        const std::vector<Pripojene_misto> m = Precist_tabulku_pripojeni(obsah);
        QCOMPARE(int(m.size()), 3);
        QCOMPARE(m[0].cesta, QStringLiteral("/"));
        QCOMPARE(m[1].cesta, QStringLiteral("/media/jan/Můj disk"));
        QCOMPARE(m[1].typ, QStringLiteral("vfat"));
        // The trailing slash of "/srv/video/" is dropped.
        QCOMPARE(m[2].cesta, QStringLiteral("/srv/video"));
        QCOMPARE(m[2].typ, QStringLiteral("nfs4"));
    }

    void koren_a_pripojeni_data()
    {
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<QString>("koren");
        QTest::addColumn<bool>("pripojen");
        // No entry covers /home, so the nearest mounted root is "/".
        QTest::newRow("domov") << "/home/jan/Filmy/a.mkv" << "/" << true;
        QTest::newRow("připojený USB disk") << "/media/jan/USB/a.mkv" << "/media/jan/USB" << true;
        // Under /media/<user>, the folder below the user is taken as the drive's root even with
        // nothing mounted there, and then it is not connected.
        QTest::newRow("odpojený USB disk") << "/media/jan/Jiny/a.mkv" << "/media/jan/Jiny" << false;
        QTest::newRow("run/media") << "/run/media/jan/Disk/F/a.mkv" << "/run/media/jan/Disk" << false;
        QTest::newRow("mnt") << "/mnt/archiv/a.mkv" << "/mnt/archiv" << false;
        // /data is listed in znama but not mounted, so it is the root and not connected.
        QTest::newRow("známý, nepřipojený") << "/data/filmy/a.mkv" << "/data" << false;
        // /database only begins with the letters of /data; matching goes by whole path parts, so
        // it falls back to "/".
        QTest::newRow("jen začátek názvu") << "/database/a.mkv" << "/" << true;
        QTest::newRow("připojený jinde") << "/srv/video/a.mkv" << "/srv/video" << true;
    }

    void koren_a_pripojeni()
    {
        QFETCH(QString, cesta);
        QFETCH(QString, koren);
        QFETCH(bool, pripojen);
        Falesna_pripojna_mista f;
        f.pripojena.push_back({"/media/jan/USB", "vfat"});
        f.pripojena.push_back({"/srv/video", "ext4"});
        // The mounted and known points are set on f before Disky is built, and the rows expect
        // Disky to see them.
        f.znama = QStringList{"/", "/data"};
        const Disky d;
        QCOMPARE(d.Koren_disku(cesta), koren);
        QCOMPARE(d.Pripojen(cesta), pripojen);
    }

    void sitovy_disk_ktery_neodpovida()
    {
        Falesna_pripojna_mista f;
        f.pripojena.push_back({"/mnt/nas", "nfs4"});
        f.pripojena.push_back({"/mnt/smb", "cifs"});
        f.pripojena.push_back({"/mnt/usb", "ext4"});
        f.neodpovidajici = QStringList{"/mnt/nas"};
        Disky d;
        QVERIFY(!d.Dostupny("/mnt/nas/a.mkv"));
        // A second path on the same unanswering disk, so the count below shows the disk was asked
        // only once.
        QVERIFY(!d.Dostupny("/mnt/nas/b/c.mkv"));
        QVERIFY(d.Dostupny("/mnt/smb/a.mkv"));
        QVERIFY(d.Dostupny("/mnt/usb/a.mkv"));
        QVERIFY(d.Dostupny("/home/a.mkv"));
        // Each network disk is asked once per walk; a local disk never.
        QCOMPARE(f.dotazovane, (QStringList{"/mnt/nas", "/mnt/smb"}));
    }
};

QTEST_GUILESS_MAIN(Test_pripojna_mista)
#include "test_pripojna_mista.moc"
