#!/usr/bin/env python3
"""Runs one cross-promotion driver scenario against a local HTTPS server of its own.

  cp_run_scenario.py --huefire EXE --script FILE --work DIR --assets DIR --server local_http_server.py

Makes a self-signed certificate, starts the server on a free loopback port with
a site folder holding the scenario's list, writes a settings file whose
crossPromotion.baseAddress is the server and whose caFile is the certificate,
runs the game headless on the script, and stops the server again.

The game's assets are copied with the scenes of cp_scenes/ added, so a script
can start in one of them (load-scene CpShowcase). The script's leading comment
lines may hold, besides run_scenario.cmake's config:, expect-exit: and
expect-output: lines:
  # cp-list: FILE          served as the live list; {base} in it is the server's origin
  # cp-list-route: PATH    the live list address answers as that server route (/huge, /hang ...)
  # cp-server: unreachable the base address names a loopback port nothing listens on
  # cp-server: untrusted   the game trusts another certificate than the server's
  # cp-pictures: DIR       the files of DIR (relative to the script) are served as /pics/NAME
"""

import argparse
import json
import os
import re
import shutil
import socket
import subprocess
import sys

LIST_PATH = os.path.join('cp', 'xmls', 'googlecpads.xml')
RUN_SECONDS = 300


def read_header(script):
    header = {'config': None, 'expect-exit': 0, 'expect-output': [], 'cp-list': None,
              'cp-list-route': None, 'cp-server': None, 'cp-pictures': None}
    with open(script, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\r\n')
            if line.strip() == '':
                continue
            if not line.startswith('#'):
                break
            match = re.match(r'#\s*([a-z-]+):[ \t]?(.*)$', line)
            if not match or match.group(1) not in header:
                continue
            key, value = match.group(1), match.group(2)
            if key == 'expect-output':
                header[key].append(value)
            elif key == 'expect-exit':
                header[key] = int(value)
            else:
                header[key] = value.strip()
    return header


def make_certificate(work, name):
    cert, key = os.path.join(work, name + '-cert.pem'), os.path.join(work, name + '-key.pem')
    subprocess.run(['openssl', 'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '2',
                    '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1',
                    '-keyout', key, '-out', cert], check=True, capture_output=True)
    return cert, key


def closed_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def fill_site(site, header, script_dir, base):
    os.makedirs(os.path.dirname(os.path.join(site, LIST_PATH)))
    if header['cp-list']:
        with open(os.path.join(script_dir, header['cp-list']), encoding='utf-8') as f:
            text = f.read().replace('{base}', base)
        with open(os.path.join(site, LIST_PATH), 'w', encoding='utf-8') as f:
            f.write(text)
    if header['cp-list-route']:
        with open(os.path.join(site, LIST_PATH + '.route'), 'w') as f:
            f.write(header['cp-list-route'])
    if header['cp-pictures']:
        shutil.copytree(os.path.join(script_dir, header['cp-pictures']), os.path.join(site, 'pics'))


def write_config(work, header, script_dir, base, ca_file):
    config = {}
    if header['config']:
        with open(os.path.join(script_dir, header['config']), encoding='utf-8') as f:
            config = json.load(f)
    config.setdefault('crossPromotion', {}).update({'baseAddress': base, 'caFile': ca_file})
    path = os.path.join(work, 'game.json')
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(config, f, indent=2)
    return path


def compose_assets(work, assets, script_dir):
    target = os.path.join(work, 'assets')
    shutil.copytree(assets, target)
    scenes = os.path.join(script_dir, 'cp_scenes')
    for name in os.listdir(scenes):
        shutil.copy(os.path.join(scenes, name), os.path.join(target, 'scenes', name))
    return target


def start_server(server_script, cert, key, site):
    server = subprocess.Popen([sys.executable, server_script, '--cert', cert, '--key', key, '--site', site],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    port = int(server.stdout.readline())
    return server, port


def stop_server(server):
    server.stdin.close()  # the server stops when its standard input closes
    try:
        server.wait(timeout=10)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()


def problems_of(header, exit_code, output):
    problems = []
    if exit_code != header['expect-exit']:
        problems.append('exit code %s, expected %s' % (exit_code, header['expect-exit']))
    for expected in header['expect-output']:
        if expected not in output:
            problems.append('the output does not contain: ' + expected)
    return problems


def main():
    parser = argparse.ArgumentParser()
    for option in ('--huefire', '--script', '--work', '--assets', '--server'):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    for name in ('huefire', 'script', 'work', 'assets', 'server'):
        setattr(args, name, os.path.abspath(getattr(args, name)))

    script_dir = os.path.dirname(os.path.abspath(args.script))
    header = read_header(args.script)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    cert, key = make_certificate(args.work, 'server')
    trusted = make_certificate(args.work, 'other')[0] if header['cp-server'] == 'untrusted' else cert
    site = os.path.join(args.work, 'site')

    server, port = start_server(args.server, cert, key, site)
    try:
        base = 'https://127.0.0.1:%d' % (closed_port() if header['cp-server'] == 'unreachable' else port)
        fill_site(site, header, script_dir, 'https://127.0.0.1:%d' % port)
        config = write_config(args.work, header, script_dir, base, trusted)
        assets = compose_assets(args.work, args.assets, script_dir)
        command = [args.huefire, '--headless', '--script', args.script, '--data-dir',
                   os.path.join(args.work, 'data'), '--config', config, '--assets', assets]
        run = subprocess.run(command, cwd=args.work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             timeout=RUN_SECONDS)
        output = run.stdout.decode('utf-8', 'replace')
        exit_code = run.returncode
    finally:
        stop_server(server)

    problems = problems_of(header, exit_code, output)
    if problems:
        print('scenario %s failed:\n%s\ncommand: %s\n--- output ---\n%s' %
              (args.script, '\n'.join(problems), ' '.join(command), output))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
