// The program exactly as shipped, but for the LMS it opens: tests give the
// origins in TIDEWREN_TEST_LMS and TIDEWREN_TEST_IDP, as the shipped program
// has them built in. Tests of the driver download give its base address in
// TIDEWREN_TEST_DOWNLOADS and the CA that the stand-in's certificate comes
// from in TIDEWREN_TEST_CA. Last it says on standard error that it ended
// normally, which a program that ended at once (std::_Exit) never says.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include <QtCore/QString>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>

#include "app.h"
#include "chrome_browser.h"
#include "coursetest.h"

namespace {

std::string from_environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// As if the system's certificate store held it.
void trust(const std::string& ca_pem) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(ca_pem)));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

}  // namespace

int main(int argc, char** argv) {
    const tidewren::Origins origins{from_environment("TIDEWREN_TEST_LMS"),
                                    from_environment("TIDEWREN_TEST_IDP")};
    const std::string downloads = from_environment("TIDEWREN_TEST_DOWNLOADS");
    const std::string ca = from_environment("TIDEWREN_TEST_CA");
    tidewren::Surroundings surroundings;
    surroundings.origins = origins;
    surroundings.make_course_manager = [origins, downloads, ca](const std::string& quarter,
                                                                tidewren::RunContext run) {
        tidewren::chrome::ChromeOptions options;
        if (!downloads.empty()) {
            options.search.downloads = downloads;
        }
        // Once the application runs, which Qt's TLS needs.
        static std::once_flag trusted;
        if (!ca.empty()) {
            std::call_once(trusted, trust, ca);
        }
        options.stop = std::move(run.stop);
        return std::make_unique<tidewren::Courses>(
            quarter, std::make_unique<tidewren::chrome::ChromeBrowser>(std::move(options)),
            std::move(run.pause), origins, std::move(run.progress));
    };
    const int status = tidewren::run(argc, argv, std::move(surroundings));
    std::cerr << "tidewren: ended normally" << std::endl;
    return status;
}
