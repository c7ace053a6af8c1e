#!/usr/bin/env bash
# Makes the TLS material of the local test and demo release service, once per folder:
# a test CA and a certificate for https://localhost signed by it. For tests only: the
# CA may sign only for localhost, 127.0.0.1 and ::1 (name constraints) and lives 30
# days, so a copy that leaks or stays trusted somewhere can vouch for no real site and
# soon for nothing.
#
#   make-test-certs.sh FOLDER
#
#   FOLDER/ca.pem       the test CA certificate (30 days, names constrained)
#   FOLDER/ca.key       its private key (owner-only)
#   FOLDER/ca.der       the CA certificate in DER form, for a Windows certificate store
#   FOLDER/server.pem   the server certificate: DNS:localhost, serverAuth, 30 days, SHA-256
#   FOLDER/server.key   its private key (owner-only)
#
# Does nothing when all five exist and both certificates last another two days;
# otherwise makes all of them afresh, so a server certificate is never left signed by
# a CA that no longer exists.
set -euo pipefail

folder="${1:?usage: make-test-certs.sh FOLDER}"
files=(ca.pem ca.key ca.der server.pem server.key)

all_present() {
  local file
  for file in "${files[@]}"; do [ -f "$folder/$file" ] || return 1; done
  openssl x509 -checkend 172800 -noout -in "$folder/ca.pem" >/dev/null 2>&1 &&
    openssl x509 -checkend 172800 -noout -in "$folder/server.pem" >/dev/null 2>&1
}

all_present && exit 0
command -v openssl >/dev/null || { echo "make-test-certs: openssl is missing (run scripts/bootstrap.sh)" >&2; exit 1; }
mkdir -p "$folder"
# Parallel callers make the material once.
exec 9>"$folder/.lock"
flock 9
all_present && exit 0

umask 077  # keys are owner-only from the moment they exist
scratch="$(mktemp -d "$folder/.making.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/ca.cnf" <<'EXT'
[req]
distinguished_name = name
[name]
[ca]
basicConstraints = critical, CA:TRUE, pathlen:0
keyUsage = critical, keyCertSign, cRLSign
nameConstraints = critical, permitted;DNS:localhost, permitted;IP:127.0.0.1/255.255.255.255, permitted;IP:::1/ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff
subjectKeyIdentifier = hash
EXT
cat >"$scratch/server.ext" <<'EXT'
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature, keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = DNS:localhost
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
EXT

make_all() {
  openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$scratch/ca.key"
  openssl req -new -x509 -sha256 -days 30 -key "$scratch/ca.key" -subj "/CN=Corvane Test CA" \
    -set_serial "0x$(openssl rand -hex 16)" -config "$scratch/ca.cnf" -extensions ca -out "$scratch/ca.pem"
  openssl x509 -in "$scratch/ca.pem" -outform DER -out "$scratch/ca.der"

  openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$scratch/server.key"
  openssl req -new -sha256 -key "$scratch/server.key" -subj "/CN=localhost" -out "$scratch/server.csr"
  openssl x509 -req -sha256 -days 30 -in "$scratch/server.csr" -CA "$scratch/ca.pem" -CAkey "$scratch/ca.key" \
    -set_serial "0x$(openssl rand -hex 16)" -extfile "$scratch/server.ext" -out "$scratch/server.pem"
  openssl verify -CAfile "$scratch/ca.pem" -purpose sslserver "$scratch/server.pem"
}

if ! make_all >"$scratch/openssl.log" 2>&1; then
  echo "make-test-certs: openssl failed:" >&2
  cat "$scratch/openssl.log" >&2
  exit 1
fi
chmod 644 "$scratch/ca.pem" "$scratch/ca.der" "$scratch/server.pem"
# The certificates last: a folder with all five files is a complete one.
for file in ca.key server.key ca.der ca.pem server.pem; do mv -f "$scratch/$file" "$folder/$file"; done
