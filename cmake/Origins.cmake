# The build-time addresses: the institution's LMS and its SAML identity provider, where
# ChromeDriver downloads are listed, and the hosts they may be downloaded from.

# The example institution's, which a build has when it is given none.
set(example_LMS_ORIGIN "https://canvas.example.edu")
set(example_IDP_ORIGIN "https://idp.example.edu")
set(LMS_ORIGIN "${example_LMS_ORIGIN}" CACHE STRING
    "Origin of the institution's LMS, e.g. https://canvas.example.edu (no path, no trailing slash)")
set(IDP_ORIGIN "${example_IDP_ORIGIN}" CACHE STRING
    "Origin of the institution's SAML identity provider, e.g. https://idp.example.edu")

# The build scripts check their --lms and --idp here too, run as
#   cmake -DLMS_ORIGIN=... -DIDP_ORIGIN=... -DORIGINS_GIVEN_TO=<script> -P cmake/Origins.cmake
# and the message then names the script's options.
set(option_LMS_ORIGIN "--lms")
set(option_IDP_ORIGIN "--idp")
foreach(setting LMS_ORIGIN IDP_ORIGIN)
    # scheme https, a host name or IPv4 address, an optional port; nothing after it.
    if(NOT "${${setting}}" MATCHES "^https://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?$")
        if(ORIGINS_GIVEN_TO)
            set(named "${option_${setting}}")
            set(example "${ORIGINS_GIVEN_TO} --lms ${example_LMS_ORIGIN} --idp ${example_IDP_ORIGIN}")
        else()
            set(named "${setting}")
            set(example "cmake -D${setting}=${example_${setting}} ...")
        endif()
        message(FATAL_ERROR
            "${named} is \"${${setting}}\", which is not an origin.\n"
            "Give it as https://host or https://host:port, with no path and no trailing slash, "
            "for example:\n  ${example}")
    endif()
endforeach()

set(CFT_BASE_URL "https://googlechromelabs.github.io/chrome-for-testing" CACHE STRING
    "Base address of the Chrome for Testing JSON endpoints that list ChromeDriver downloads")
# An origin as above, then an optional path of plain segments; no trailing slash.
if(NOT "${CFT_BASE_URL}" MATCHES
   "^https://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?(/[A-Za-z0-9._~-]+)*$")
    message(FATAL_ERROR
        "CFT_BASE_URL is \"${CFT_BASE_URL}\", which is not an https address.\n"
        "Give it as https://host[:port][/path], with no trailing slash, for example: "
        "cmake -DCFT_BASE_URL=https://googlechromelabs.github.io/chrome-for-testing ...")
endif()

set(CFT_DOWNLOAD_HOSTS "googlechromelabs.github.io;storage.googleapis.com" CACHE STRING
    "Hosts that ChromeDriver may be downloaded from, ;-separated (CFT_BASE_URL's host is one)")
set(cft_hosts_code "")
foreach(host IN LISTS CFT_DOWNLOAD_HOSTS)
    if(NOT host MATCHES "^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$")
        message(FATAL_ERROR
            "CFT_DOWNLOAD_HOSTS holds \"${host}\", which is not a host name.\n"
            "Give host names only, separated by ;, for example: "
            "cmake \"-DCFT_DOWNLOAD_HOSTS=googlechromelabs.github.io;storage.googleapis.com\" ...")
    endif()
    string(APPEND cft_hosts_code "\"${host}\", ")
endforeach()
# config.h.in spells the list as C++ string literals.
set(CFT_DOWNLOAD_HOSTS_CODE "${cft_hosts_code}")
