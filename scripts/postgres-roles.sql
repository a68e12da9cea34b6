-- The application server's two PostgreSQL roles. Run once by the database's
-- administrator, in the database the server uses:
--
--   psql -d zelmor -v ON_ERROR_STOP=1 -f scripts/postgres-roles.sql
--
-- znm          the server: makes the tables on first use, owns and writes them,
--              and grants znm_lectura SELECT on the tables clients may read.
-- znm_lectura  the clients' SQL: reads those tables and nothing else (never the
--              server's SV_ tables), cannot signal other sessions, read server
--              files or take advisory locks.
--
-- Running it again changes nothing. Give each role a password (ALTER ROLE ...
-- PASSWORD) when the server connects over TCP, and keep it in ~/.pgpass.

DO $roles$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'znm') THEN
    CREATE ROLE znm LOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'znm_lectura') THEN
    CREATE ROLE znm_lectura LOGIN;
  END IF;
  -- Neither may do more than its work, even if it was made by hand before.
  ALTER ROLE znm NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS;
  ALTER ROLE znm_lectura NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS NOINHERIT;
  -- CREATE on the database lets the server (and the tests) make a schema of its own.
  EXECUTE format('GRANT CONNECT, CREATE ON DATABASE %I TO znm', current_database());
  EXECUTE format('GRANT CONNECT ON DATABASE %I TO znm_lectura', current_database());
END
$roles$;

ALTER ROLE znm_lectura SET default_transaction_read_only = on;
GRANT USAGE, CREATE ON SCHEMA public TO znm;

-- Every role may run these by default. Ending or cancelling sessions of the
-- same role, and advisory locks that outlive a read, are not for clients; the
-- server keeps the one lock it takes while it makes the schema.
DO $functions$
DECLARE
  f regprocedure;
BEGIN
  FOR f IN
    SELECT p.oid::regprocedure FROM pg_proc p
    WHERE p.pronamespace = 'pg_catalog'::regnamespace
      AND (p.proname IN ('pg_terminate_backend', 'pg_cancel_backend') OR p.proname LIKE 'pg%advisory%')
  LOOP
    EXECUTE format('REVOKE EXECUTE ON FUNCTION %s FROM PUBLIC', f);
  END LOOP;
END
$functions$;
GRANT EXECUTE ON FUNCTION pg_advisory_xact_lock(bigint) TO znm;
