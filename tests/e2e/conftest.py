"""pytest's view of the end-to-end tests: every top-level `def test_...` in a test_*.py file is a
test, which ctest runs in a pytest of its own (one ctest entry per test, see
cmake/PigmentiaTests.cmake). A test that cannot run on this machine raises harness.Skip; the run
then ends with SKIP_EXIT_CODE, which ctest reports as skipped."""
import os

import pytest

from harness import SKIP_EXIT_CODE, Skip

_outcomes = []


def pytest_runtest_setup(item):
    # The name the harness files the test's screenshots and printed pages under.
    os.environ["PIGMENTIA_TEST"] = f"{item.module.__name__}.{item.name}"


@pytest.hookimpl(tryfirst=True)
def pytest_pyfunc_call(pyfuncitem):
    args = {name: pyfuncitem.funcargs[name] for name in pyfuncitem._fixtureinfo.argnames}
    try:
        pyfuncitem.obj(**args)
    except Skip as reason:
        pytest.skip(str(reason))
    return True


def pytest_runtest_logreport(report):
    if report.when == "call" or report.outcome != "passed":
        _outcomes.append(report.outcome)


def pytest_sessionfinish(session, exitstatus):
    if _outcomes and all(outcome == "skipped" for outcome in _outcomes):
        session.exitstatus = SKIP_EXIT_CODE
