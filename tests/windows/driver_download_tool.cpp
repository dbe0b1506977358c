// The driver lookup's download in a process of its own, for the test that runs it
// in many fresh processes under Wine: a thread that ended after Qt's network code
// ran on it must not bring the process down.
//
// Usage: driver_download_tool BASE_ADDRESS CA_PEM [STOP_FILE]
// Puts CA_PEM in the user's root certificate store, where Schannel looks, as on a
// computer whose administrator installed it; then downloads the driver of the
// installed Chrome from BASE_ADDRESS twice, each time into a new cache: first on
// a QThread (as a run on a worker thread would), then on the main thread (as the
// window's Submit does). Prints each driver's path; on failure the message goes
// to standard error and the status is 1. The worker thread's end is checked too:
// a crash there depends on what the freed memory holds by then, but destructors
// that run on freed thread variables always show (status 3).
//
// With STOP_FILE it downloads once, on a QThread, and asks for a stop from the
// main thread, as closing the window does, once STOP_FILE exists: the download
// must then end at once, as stopped, with nothing left in its cache. It prints
// how long the stop took; status 1 when the download was not stopped or left
// something.
#include <windows.h>

#include <wincrypt.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <stop_token>
#include <string>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QSslCertificate>

#include "driver_lookup.h"
#include "platform/thread_ends.h"
#include "stop.h"
#include "support/thread_canary.h"

namespace {

using tidewren::test::canaries_destroyed_elsewhere;
using tidewren::test::canary;

// A new, empty cache, as on a computer that never downloaded a driver.
std::string download_into_new_cache(const std::string& base, const QString& cache) {
    qputenv("LOCALAPPDATA", QDir::toNativeSeparators(cache).toLocal8Bit());
    return tidewren::chrome::find_or_obtain_chromedriver({}, {std::vector<std::string>{}, base});
}

bool trust(const QString& ca_pem) {
    const auto certificates = QSslCertificate::fromPath(ca_pem);
    if (certificates.isEmpty()) {
        return false;
    }
    const QByteArray der = certificates.front().toDer();
    HCERTSTORE root =
        CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
    const bool added =
        root != nullptr &&
        CertAddEncodedCertificateToStore(
            root, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(der.constData()),
            static_cast<DWORD>(der.size()), CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    if (root != nullptr) {
        CertCloseStore(root, 0);
    }
    return added;
}

}  // namespace

// The download on a worker thread, stopped from this one once `stop_file` exists.
int download_and_stop(const std::string& base, const QString& stop_file) {
    const QTemporaryDir cache;
    if (!cache.isValid()) {
        std::cerr << "cannot make a temporary folder\n";
        return 1;
    }
    qputenv("LOCALAPPDATA", QDir::toNativeSeparators(cache.path()).toLocal8Bit());
    std::stop_source stop;
    std::string ended;
    QThread* worker = QThread::create([&] {
        try {
            ended = "with " + tidewren::chrome::find_or_obtain_chromedriver(
                                  {}, {std::vector<std::string>{}, base}, stop.get_token());
        } catch (const tidewren::Stopped&) {
            ended = "stopped";
        } catch (const std::exception& error) {
            ended = error.what();
        }
    });
    worker->start();
    while (!QFileInfo::exists(stop_file) && !worker->isFinished()) {
        QThread::msleep(50);
    }
    QElapsedTimer asked;
    asked.start();
    stop.request_stop();
    const bool ended_in_time = worker->wait(QDeadlineTimer(30000));
    std::cout << "the download ended " << static_cast<double>(asked.elapsed()) / 1000
              << " s after the stop, " << ended << std::endl;
    if (!ended_in_time) {
        std::cerr << "the download did not end within 30 seconds of the stop\n";
        std::_Exit(1);  // a QThread that runs cannot be deleted
    }
    delete worker;
    if (ended != "stopped") {
        std::cerr << "the download ended " << ended << ", not stopped\n";
        return 1;
    }
    const QStringList left = QDir(cache.path() + "/Tidewren/chromedriver")
                                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (!left.isEmpty()) {
        std::cerr << "left in the cache: " << left.join(", ").toStdString() << '\n';
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    // As the program does, before anything else.
    tidewren::platform::prepare_thread_ends();
    const QCoreApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: driver_download_tool BASE_ADDRESS CA_PEM [STOP_FILE]\n";
        return 2;
    }
    const std::string base = argv[1];
    if (!trust(QString::fromLocal8Bit(argv[2]))) {
        std::cerr << "cannot put " << argv[2] << " in the user's root certificate store\n";
        return 1;
    }
    if (argc == 4) {
        return download_and_stop(base, QString::fromLocal8Bit(argv[3]));
    }
    const QTemporaryDir worker_cache, main_cache;
    if (!worker_cache.isValid() || !main_cache.isValid()) {
        std::cerr << "cannot make a temporary folder\n";
        return 1;
    }

    std::string failure;
    QThread* worker = QThread::create([&] {
        canary.used = true;
        try {
            std::cout << download_into_new_cache(base, worker_cache.path()) << std::endl;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    });
    worker->start();
    worker->wait();
    delete worker;
    if (!failure.empty()) {
        std::cerr << "on a worker thread: " << failure << '\n';
        return 1;
    }
    if (canaries_destroyed_elsewhere != 0) {
        std::cerr << "the worker thread's end freed its variables before their destructors ran\n";
        return 3;
    }
    try {
        std::cout << download_into_new_cache(base, main_cache.path()) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "on the main thread: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
