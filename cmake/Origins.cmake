# The build-time addresses: the institution's LMS and its SAML identity provider, where
# ChromeDriver downloads are listed, and the hosts they may be downloaded from.
set(LMS_ORIGIN "https://canvas.example.edu" CACHE STRING
    "Origin of the institution's LMS, e.g. https://canvas.example.edu (no path, no trailing slash)")
set(IDP_ORIGIN "https://idp.example.edu" CACHE STRING
    "Origin of the institution's SAML identity provider, e.g. https://idp.example.edu")

foreach(setting LMS_ORIGIN IDP_ORIGIN)
    # scheme https, a host name or IPv4 address, an optional port; nothing after it.
    if(NOT "${${setting}}" MATCHES "^https://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?$")
        message(FATAL_ERROR
            "${setting} is \"${${setting}}\", which is not an origin.\n"
            "Give it as https://host or https://host:port, with no path and no trailing slash, "
            "for example: cmake -D${setting}=https://canvas.example.edu ...")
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
