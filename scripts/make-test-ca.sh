#!/usr/bin/env bash
# Makes a throwaway CA and a server certificate for localhost and 127.0.0.1, and
# a HOME whose NSS database trusts that CA, so that Chromium started with that
# HOME accepts the demo site without any switch that weakens certificate checks.
#
# Usage: scripts/make-test-ca.sh DIR
# Leaves in DIR: ca.pem, server.pem, server.key and home/.pki/nssdb.
# The CA's private key is deleted once the server certificate is signed, so the
# CA can vouch for nothing else.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 DIR" >&2
    exit 2
fi
dir=$1
for tool in openssl certutil; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: $tool is missing; run scripts/install-deps.sh demo first" >&2
        exit 1
    fi
done
mkdir -p "$dir"
cd "$dir"

umask 077
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 2 \
    -keyout ca.key -out ca.pem -subj "/CN=Tidewren throwaway test CA $(date +%s)" \
    -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null

openssl req -newkey rsa:2048 -nodes -sha256 \
    -keyout server.key -out server.csr -subj "/CN=localhost" 2>/dev/null
cat >server.ext <<'EXT'
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=serverAuth
subjectAltName=DNS:localhost,IP:127.0.0.1
EXT
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial \
    -days 2 -sha256 -extfile server.ext -out server.pem 2>/dev/null
rm -f ca.key ca.srl server.csr server.ext

mkdir -p home/.pki/nssdb
certutil -N -d sql:home/.pki/nssdb --empty-password
certutil -A -d sql:home/.pki/nssdb -n "Tidewren throwaway test CA" -t "C,," -i ca.pem
